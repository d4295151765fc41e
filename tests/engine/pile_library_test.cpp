// Pile foundations through the engine library as the program calls it: the response written in the
// plot-data file solves the 6x6 system of the impedances written beside it and the project's masses; the
// report shows what a designer needs; bad input gives an error and no plot-data file.

#include "model/project.h"
#include "model/project_reader.h"
#include "results/plot_data_reader.h"
#include "shell/names_file.h"

#include "support/float_compare.h"
#include "engine_run_support.h"
#include "support/temp_dir.h"

#include <Eigen/Dense>
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace quavis::test;
using quavis::test::ReadFileBytes;
using quavis::test::TempDir;
using Complex = std::complex<double>;
using Matrix6c = Eigen::Matrix<Complex, 6, 6>;
using Vector6c = Eigen::Matrix<Complex, 6, 1>;

fs::path Example(const std::string& name)
{
    return fs::path(QUAVIS_FIXTURES_DIR).parent_path().parent_path() / "assets" / "examples" / name;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct TPileRun {
    fs::path project;
    std::string output;
    bool plotData = false;
};

TPileRun RunPiles(const TempDir& dir, const std::string& text)
{
    TPileRun r;
    r.project = dir.Write("piles.vqd", text);
    RunEngine(dir.Path(), r.project);
    const fs::path vqo = fs::path(r.project).replace_extension(".vqo");
    r.output = fs::exists(vqo) ? ReadFileBytes(vqo) : "";
    r.plotData = fs::exists(fs::path(r.project).replace_extension(".vqp"));
    return r;
}

// A square 3x3 group of vertical piles with an embedded cap: symmetric, so the eight written terms are the
// whole matrix; an offset load point and centre of gravity couple every motion.
TEST(PileLibraryTest, ResponseSolvesTheSystemOfTheWrittenImpedances)
{
    const TempDir dir;
    std::string text = ReadFileBytes(Example("pile_group_machine_si.vqd"));
    text = Replaced(text, "0 0 0.9 15 24", "0.1 -0.05 0.9 15 24");
    text = Replaced(text, "0 0 -0.5 ", "0.3 0.2 -0.5 ");
    text = Replaced(text, "314 6.28 1.57 ", "157 6.28 3.14 ");
    const TPileRun run = RunPiles(dir, text);
    ASSERT_TRUE(run.plotData) << run.output;
    quavis::TProject project;
    ASSERT_EQ(quavis::ReadProjectFile(project, run.project.string()), "");
    std::string detail;
    ASSERT_TRUE(quavis::ReadPlotData(project.ResultGraphs(), project.ProgramData(),
                                     fs::path(run.project).replace_extension(".vqp"), false, {}, &detail))
        << detail;
    const quavis::TResultGraphs& g = project.ResultGraphs();
    const int n = g.pltDxyzR.CurvePointCount();
    ASSERT_EQ(n, 49);
    for (int j = 0; j < n; ++j) {
        const double omega = Omega(g.pltRealKXX, j);
        const Vector6c q = SolveFromProject(project.ProgramData(), WrittenImpedance(g, j), omega);
        double largest[2] = {0.0, 0.0};
        for (int i = 0; i < 6; ++i)
            largest[i / 3] = std::max(largest[i / 3], std::abs(q(i)));
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(Y(i < 3 ? g.pltDxyzR : g.pltMxyzR, i % 3, j), std::abs(q(i)), 1e-8 * largest[i / 3])
                << "frequency " << j << ", motion " << i;
        // piles below the cap couple sway and rocking positively, as the report says
        EXPECT_TRUE(quavis::test::NearRel(Y(g.pltRealKXP, 0, j), -Y(g.pltRealKYP, 0, j), 1e-9));
        EXPECT_TRUE(quavis::test::NearRel(Y(g.pltRealKXX, 0, j), Y(g.pltRealKYY, 0, j), 1e-9));
    }
}

TEST(PileLibraryTest, OutputTextEchoesThePilesAndNamesEachMethod)
{
    const TempDir dir;
    std::string text = ReadFileBytes(Example("pile_group_battered_english.vqd"));
    text = Replaced(text, "0 0 2.5 40 150", "0 0 2.5 44 150"); // longer than its sections
    text = Replaced(text, "2 0 -2.5 ", "2 -3 -2.5 ");           // 1 ft from pile 1
    const TPileRun run = RunPiles(dir, text);
    ASSERT_TRUE(run.plotData) << run.output;
    for (const char* s : {"rigid pile cap on a group of 6 piles (PILE)", "elastic modulus              4.32e+08 lbs/ft^2",
                          "static load on the foundation 120000 lbs, 20000 lbs per pile",
                          " 2 -3 -2.5 -8 YZ ", "Stokes' solution of the full space", "Kaynia & Kausel 1982",
                          "Mylonakis & Gazetas 1998", "never negative", "geometric stiffness", "Timoshenko", "Novak (1974)",
                          "with weak zones", "SINGLE PILE HEAD STIFFNESSES", "GROUP EFFICIENCY at the lowest frequency",
                          "FULL 6x6 IMPEDANCE MATRIX", "at 39.9797 Hz", "closer than two pile diameters",
                          "is longer than its sections together (40)", "STIFFNESSES about the base centre",
                          "RESPONSE AMPLITUDES"})
        EXPECT_NE(Flat(run.output).find(Flat(s)), std::string::npos) << s;
}

TEST(PileLibraryTest, BadInputGivesAnErrorAndNoPlotData)
{
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"3000 0.2 0.02 1.334 30000000", "3000 0.2 0.02 1.334 0", "elastic modulus of the pile is 0"},
        {"1 4 0.3 0.3 0.2827", "1 4 0.3 0.3 -0.2827", "cross-sectional area of pile section 1 is -0.2827"},
        {"5 0 0 ", "5 0 1.8 ", "Piles 5 and 8 stand at the same position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const TempDir dir;
        const TPileRun run = RunPiles(dir, Replaced(ReadFileBytes(Example("pile_group_machine_si.vqd")), c.from, c.to));
        EXPECT_FALSE(run.plotData);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("no plot-data file (.vqp) was written"), std::string::npos);
    }
}

} // namespace
