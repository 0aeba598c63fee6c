// What one movement of a design slider costs.

#include "benchmarks/figure.h"
#include "setup_tool/design/numerics/compute_engine.h"
#include "tests/setup_tool/design/numerics/design_case.h"

#include <Eigen/LU>
#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace zenthra {
namespace {

constexpr int kPoints = 1000;
constexpr double kFrameMicroseconds = 1e6 / 60;

/// The best of many runs, which is the one least disturbed by the rest of the machine.
template <class Work>
double Microseconds(Work work)
{
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 200; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration<double, std::micro>(best).count();
}

class CLoopStudy {
public:
    CLoopStudy()
    {
        std::iota(m_frequencies.Elements().begin(), m_frequencies.Elements().end(), 1.0);
        m_case.LoadInto(m_engine);
    }

    bool Design() { return RunDesign(m_engine) == DesignStatus::Valid; }

    void Respond(double feedthrough)
    {
        CComputeEngine::StateSpaceResponse(m_engine.m_Acl, m_engine.m_B1, m_position,
                                           CMatrix::Column({feedthrough}), m_frequencies, m_re, m_im);
    }

    void RespondWithEigen()
    {
        const Eigen::MatrixXcd a = Eigen::Map<const Eigen::Matrix4d>(m_engine.m_Acl[0]).transpose();
        const Eigen::VectorXcd b = Eigen::Map<const Eigen::Vector4d>(m_engine.m_B1[0]);
        Eigen::MatrixXcd system(a.rows(), a.cols());
        Eigen::PartialPivLU<Eigen::MatrixXcd> lu(a.rows());
        Eigen::VectorXcd x(a.rows());
        for (int i = 0; i < kPoints; ++i) {
            system = -a;
            system.diagonal().array() += std::complex(0.0, m_frequencies[i][0]);
            x = lu.compute(system).solve(b);
            m_re[i][0] = x[0].real();
            m_im[i][0] = x[0].imag();
        }
    }

    /// Both sensitivities with their inverse weights, and the step response.
    void ComputeAllCharts()
    {
        Respond(-1.0);
        CComputeEngine::TransferFunctionResponse(m_engine.m_W1Den, m_engine.m_W1Num, m_frequencies, m_re,
                                                 m_im);
        Respond(0.0);
        CComputeEngine::TransferFunctionResponse(m_engine.m_W2Den,
                                                 m_engine.m_Mul * m_engine.m_W2Num / m_engine.m_dW2Scale,
                                                 m_frequencies, m_re, m_im);
        CMatrix times;
        CMatrix states;
        m_compute.TimeResponse(m_engine.m_Acl, CMatrix::Column({-1.0, 0.0, m_case.d1, 0.0}), m_position,
                               CMatrix(1, 1), CMatrix::Column({1000.0}), CMatrix(4, 1), 0.0, 0.28, 700, times,
                               states);
    }

private:
    DesignCase m_case;
    CHinfEngine m_engine;
    CComputeEngine m_compute;
    CMatrix m_position = CMatrix::FromRows({{1.0, 0.0, 0.0, 0.0}});
    CMatrix m_frequencies{kPoints, 1};
    CMatrix m_re{kPoints, 1};
    CMatrix m_im{kPoints, 1};
};

} // namespace
} // namespace zenthra

int main()
{
    using namespace zenthra;

    CLoopStudy study;
    if (!study.Design())
        return 1;
    Report({.name = "1000-point response, against Eigen's complex LU",
            .measured = Microseconds([&] { study.Respond(0.0); }),
            .reference = Microseconds([&] { study.RespondWithEigen(); }),
            .unit = "us",
            .bound = Bound::AtMost,
            .ratio = 1.0});

    const double everything = Microseconds([&] {
        study.Design();
        study.ComputeAllCharts();
    });
    Report({.name = "Design, sensitivities and step, against a 60 Hz frame",
            .measured = everything,
            .reference = kFrameMicroseconds,
            .unit = "us",
            .bound = Bound::AtMost,
            .ratio = 0.1});
}
