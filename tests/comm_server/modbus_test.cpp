/*
 * Checks the port's Modbus side from outside: an independent libmodbus server answers over a
 * pseudo-terminal, and the fixture's rig covers bad frames and the CRC text. AscToModbus and
 * AscToModBusPLC turn a text into a request in hexadecimal digits, WriteString sends it, and
 * ReadString gives the answer back as digits.
 */
#include "platform/com_ports.h"
#include "platform/file_descriptor.h"
#include "tests/comm_server/comm_port_fixture.h"

#include <modbus.h>

#include <fcntl.h>
#include <thread>

namespace zenthra {
namespace {

using Modbus = CCommPortFixture;

TEST_F(Modbus, AnIndependentServerTakesOurFramesAndWeTakeItsAnswers)
{
    const CFileDescriptor line(posix_openpt(O_RDWR | O_NOCTTY));
    ASSERT_EQ(unlockpt(line.Get()), 0);
    ASSERT_TRUE(AssignComPort(4, ptsname(line.Get())));
    ASSERT_TRUE(IsOk(m_port->OpenCommPort("COM4 baud=38400")));
    std::string opening = "K37.1\r\n";
    // These seven bytes come from opening the port and must be taken off first, or the server
    // would read them as the start of a frame.
    ASSERT_EQ(read(line.Get(), opening.data(), opening.size()), std::ssize(opening));

    const std::unique_ptr<modbus_t, void (*)(modbus_t*)> server(modbus_new_rtu("unused", 38400, 'N', 8, 1),
                                                                modbus_free);
    const std::unique_ptr<modbus_mapping_t, void (*)(modbus_mapping_t*)> registers(
        modbus_mapping_new(0, 0, 16, 16), modbus_mapping_free);
    modbus_set_slave(server.get(), 17);
    modbus_set_socket(server.get(), line.Get());
    modbus_set_indication_timeout(server.get(), 20, 0);
    registers->tab_input_registers[3] = 0xBE00;

    // The server listens beforehand, so that its answer comes while WriteString is still at work.
    const auto ask = [&](const std::string& request) {
        // The thread is joined when ask returns, so the registers it wrote can be read afterwards
        // without a race.
        const std::jthread serving([&] {
            std::uint8_t frame[MODBUS_RTU_MAX_ADU_LENGTH];
            if (const int length = modbus_receive(server.get(), frame); length > 0)
                modbus_reply(server.get(), frame, length, registers.get());
        });
        m_port->WriteString(request);
        std::string answer;
        EXPECT_TRUE(
            Eventually([&] { return !answer.empty() || !(answer = Get(&ICommPort::ReadString)).empty(); }));
        return answer;
    };

    std::string request;
    // Trimmed and ended with \r, the text is six bytes, 3F 39 36 2E 31 0D, which fill three
    // registers from number 2 on.
    m_port->AscToModbus(" ?96.1 ", 17, 16, 2, request);
    EXPECT_EQ(ask(request), "111000020003");
    EXPECT_THAT(std::vector(registers->tab_registers + 2, registers->tab_registers + 5),
                ElementsAre(0x3F39, 0x362E, 0x310D));
    m_port->AscToModBusPLC("-2", 17, 16, 9, request);
    EXPECT_EQ(ask(request), "111000090001");
    EXPECT_EQ(registers->tab_registers[9], 0xFFFE);
    m_port->AscToModBusPLC("", 17, 4, 3, request);
    EXPECT_EQ(ask(request), "110402be00");
    EXPECT_EQ(Get(&ICommPort::ReadString), "");
}

TEST_F(Modbus, BadFramesAreNotReadAndLongOrOddTextsDoNoHarm)
{
    Open();
    m_rig->Inject({.kind = FaultKind::Silent});
    m_port->WriteString("0D0");
    m_rig->Emit("a wrong CRC");
    ASSERT_TRUE(Reads("a wrong CRC"));
    EXPECT_EQ(Get(&ICommPort::ReadString), "");

    std::string request;
    // With its \r the text is 5000 bytes: 2500 registers (09C4) and a byte count of 1388 in four
    // digits. The letters go out as capitals, 41.
    m_port->AscToModbus(std::string(4999, 'a'), 1, 16, 0, request);
    EXPECT_THAT(request, testing::StartsWith("0110000009C4138841"));
    EXPECT_THAT(request, testing::EndsWith("410D"));
}

TEST_F(Modbus, CrcTextReplacesTheLineEnd)
{
    Open();
    std::string line = "123456789";
    m_port->ZTL_CRC(line);
    EXPECT_EQ(line, "123456789");
    m_port->ZTL_CRC(line += '\r');
    // The published check value of this CRC is 4B37, and its low byte goes first.
    EXPECT_EQ(line, "123456789374B,");
    const std::uint8_t end[] = {'\r', '\n', 'x'};
    // Two bytes are counted, so the x stays behind.
    m_port->WriteByte(end, 2);
    EXPECT_THAT(LinesSent(), ElementsAre(line));
}

} // namespace
} // namespace zenthra
