#pragma once

namespace zenthra {

/// What sound motors say, as the stuff that unsound replies are made of.
inline constexpr const char* kMotorTalk[] = {
    "ID1 ZTM v2.08.1 Ready\r\n",
    "%100.1\r\nSV=2.08_A VELKORA\r\nHV=QCL\r\n",
    "?96.1\r\nPx.1=-1200\r\nSx.2=35\r\nIx.16=7\r\nUx.1=8\r\nUq.2=16\r\n",
    "IN.1=0F\r\nOUT.1=3\r\nOrigin.1\r\nEnd!.2\r\n",
    "K20.1=0,K21.1=1,K22.1=200,K23.1=1\r\nK36.1=2,K37.1=3\r\n",
    "P1.1=100,P2.1=-200,P3.1=0\r\nS1.1=10,A1.1=100,T1.1=500\r\nH0=100,H1=2500\r\n",
    "B1.1\r\nS1.1,A1.1,P2.1\r\nJ2.1\r\nEND\r\n- Total 3 steps -\r\nL1.1\r\nI1.1,CL2.1,T0.1\r\nEND\r\n- Total 2 steps -\r\nAA.1\r\n",
    "Freq.1=12\r\nIq1.1=9\r\nAmp.1=480\r\nInfo.1=1,2,3,4,5,6,7,8,9,10,11,12\r\n",
    "120.1\r\n-35.2\r\n4000.1\r\n",
};

} // namespace zenthra
