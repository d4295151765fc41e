#include "results/plot_data_reader.h"

#include "components/errors.h"
#include "components/word_reader.h"
#include "model/project.h"

#include <algorithm>
#include <array>
#include <new>
#include <system_error>

namespace quavis {

namespace {

const char* const kIncomplete = "This file either invalid or incomplete.";

// Whichever way the read ends, open plot windows learn that their graph's curves may have changed.
class TNotifyOnExit {
public:
    explicit TNotifyOnExit(TResultGraphs& graphs) : m_graphs(graphs) {}
    ~TNotifyOnExit() { m_graphs.NotifyCurvesChanged(); }
    TNotifyOnExit(const TNotifyOnExit&) = delete;
    TNotifyOnExit& operator=(const TNotifyOnExit&) = delete;

private:
    TResultGraphs& m_graphs;
};

// The points of a curve as one array: the counts are set before the records are read and stay so while
// they are read, so each value goes straight to its place.
TFloatPoint* PointsOf(TGraphPlot& graph, int curve) { return &graph.PointAt(curve, 0); }

// One record of nine numbers (omega and eight values) into point j of the first curve of each graph.
void ReadImpedanceRecord(TWordReader& reader, const std::array<TFloatPoint*, 8>& targets, int j)
{
    const long double x = reader.ReadFloat() / PlotDataFrequencyDivisor;
    for (TFloatPoint* points : targets) points[j] = {x, reader.ReadFloat()};
}

// The second and third curves of a three-curve graph take the points of two one-curve graphs.
void MergeCurves(TGraphPlot& target, const TGraphPlot& second, const TGraphPlot& third, int pointCount)
{
    target.SetLineCount(3);
    const auto copy = [pointCount](const TGraphPlot& from, TFloatPoint* to) {
        const TFloatPoint* points = from.LineAt(0).CurvePoints().data();
        std::copy(points, points + pointCount, to);
    };
    copy(second, PointsOf(target, 1));
    copy(third, PointsOf(target, 2));
}

void NameCurves(TGraphPlot& graph, const char* first, const char* second, const char* third)
{
    graph.LineAt(0).ExplicitName = first;
    graph.LineAt(1).ExplicitName = second;
    graph.LineAt(2).ExplicitName = third;
}

// The read itself; every failure is an exception.
void ReadInto(TResultGraphs& g, const TProgramData& data, TWordReader& reader)
{
    const int unitSystem = data.UnitSystem;
    const bool impedance = data.WriteMatrix > 0;
    const bool response = data.LoadingType == HarmonicLoading;

    for (TGraphPlot* graph : g.ImpedanceGraphs()) graph->SetLineCount(1);
    g.pltDxyzR.SetLineCount(3);
    g.pltMxyzR.SetLineCount(3);

    const int n = reader.ReadInteger();
    // Every point costs the graphs far more memory than its words cost the file: a count is taken only
    // when the bytes left could at least begin that many records of the first section (a file cut short
    // still gives the records it holds). Bytes, not words: counting the words would cost as much as the
    // read, and a file of one-character words backs no more points either way. Without any section to
    // read nothing backs the count, and only a modest one is taken.
    const long long wordsPerRecord = impedance ? 18 : response ? 7 : 0;
    if (n >= 2 && (wordsPerRecord == 0 ? n > PlotDataMaxUnbackedPoints
                                       : !reader.MayHoldWords((n - 1LL) * wordsPerRecord + 1)))
        throw EInOutError(kIncomplete);
    g.pltRealKXX.SetPointCount(n);
    const int p = g.pltRealKXX.CurvePointCount();
    if (p >= 2) {
        g.pltDxyzR.SetPointCount(p);
        g.pltMxyzR.SetPointCount(p);
        if (impedance) {
            for (TGraphPlot* graph : g.ImpedanceGraphs()) graph->SetPointCount(p);
            const std::array<TFloatPoint*, 8> stiffness = {
                PointsOf(g.pltRealKXX, 0),  PointsOf(g.pltRealKYY, 0), PointsOf(g.pltRealKWW, 0),
                PointsOf(g.pltRealKPPX, 0), PointsOf(g.pltRealKPPY, 0), PointsOf(g.pltRealKZT, 0),
                PointsOf(g.pltRealKXP, 0),  PointsOf(g.pltRealKYP, 0)};
            const std::array<TFloatPoint*, 8> damping = {
                PointsOf(g.pltDampCXX, 0),  PointsOf(g.pltDampCYY, 0), PointsOf(g.pltDampCWW, 0),
                PointsOf(g.pltDampCPPX, 0), PointsOf(g.pltDampCPPY, 0), PointsOf(g.pltDampCZT, 0),
                PointsOf(g.pltDampCXP, 0),  PointsOf(g.pltDampCYP, 0)};
            for (int j = 0; j < p; ++j) {
                ReadImpedanceRecord(reader, stiffness, j);
                // Whatever follows Kyp on its line is not part of the record.
                reader.ReadLine();
                ReadImpedanceRecord(reader, damping, j);
            }
            MergeCurves(g.pltRealKXX, g.pltRealKYY, g.pltRealKWW, p);
            MergeCurves(g.pltRealKPPX, g.pltRealKPPY, g.pltRealKZT, p);
            MergeCurves(g.pltDampCXX, g.pltDampCYY, g.pltDampCWW, p);
            MergeCurves(g.pltDampCPPX, g.pltDampCPPY, g.pltDampCZT, p);
            NameCurves(g.pltRealKXX, "Kxx", "Kyy", "Kww");
            NameCurves(g.pltRealKPPX, "Kppx", "Kppy", "Kzt");
            NameCurves(g.pltDampCXX, "Cxx", "Cyy", "Cww");
            NameCurves(g.pltDampCPPX, "Cppx", "Cppy", "Czt");
        }
        if (response) {
            const std::array<TFloatPoint*, 6> amplitudes = {PointsOf(g.pltDxyzR, 0), PointsOf(g.pltDxyzR, 1),
                                                            PointsOf(g.pltDxyzR, 2), PointsOf(g.pltMxyzR, 0),
                                                            PointsOf(g.pltMxyzR, 1), PointsOf(g.pltMxyzR, 2)};
            for (int j = 0; j < p; ++j) {
                const long double x = reader.ReadFloat() / PlotDataFrequencyDivisor;
                for (TFloatPoint* points : amplitudes) points[j] = {x, reader.ReadFloat()};
            }
            NameCurves(g.pltDxyzR, "X-Dir.", "Y-Dir.", "Z-Dir.");
            NameCurves(g.pltMxyzR, "About X-Dir.", "About Y-Dir.", "About Z-Dir");
        }
    }
    for (TGraphPlot* graph : g.Graphs()) graph->SetUnits(unitSystem);
}

bool ReadGuarded(TResultGraphs& graphs, const TProgramData& data,
                 const std::function<TWordReader()>& open, bool reportErrors, const TInformationBox& inform,
                 std::string* failureDetail)
{
    std::string detail;
    try {
        TWordReader reader = open();
        TNotifyOnExit notify(graphs);
        ReadInto(graphs, data, reader);
        return true;
    } catch (const std::bad_alloc&) {
        detail = "Out of memory";
    } catch (const std::exception& e) {
        // Input/output errors are the expected kind; anything else is a defect of the file just as much
        // and must not escape into the caller's command.
        detail = e.what();
    } catch (...) {
        detail = kIncomplete;
    }
    if (failureDetail) *failureDetail = detail;
    if (reportErrors && inform) inform(PlotDataReadErrorMessage);
    return false;
}

} // namespace

std::string PlotDataFileName(const std::string& projectFileName)
{
    const std::size_t pos = projectFileName.find_last_of("./");
    if (pos != std::string::npos && projectFileName[pos] == '.') return projectFileName.substr(0, pos) + ".vqp";
    return projectFileName + ".vqp";
}

bool ReadPlotData(TResultGraphs& graphs, const TProgramData& data, const std::filesystem::path& path,
                  bool reportErrors, const TInformationBox& inform, std::string* failureDetail)
{
    return ReadGuarded(graphs, data, [&path] { return TWordReader(path); }, reportErrors, inform, failureDetail);
}

bool ReadPlotDataText(TResultGraphs& graphs, const TProgramData& data, std::string_view bytes,
                      bool reportErrors, const TInformationBox& inform, std::string* failureDetail)
{
    return ReadGuarded(graphs, data, [bytes] { return TWordReader::OverText(bytes); }, reportErrors, inform,
                       failureDetail);
}

bool LoadProjectResults(TResultGraphs& graphs, const TProgramData& data, std::string* failureDetail)
{
    const std::string path = PlotDataFileName(data.FileName);
    std::error_code error;
    // A folder of that name is no plot-data file.
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error)) return false;
    graphs.ResultsLoaded = ReadPlotData(graphs, data, path, false, {}, failureDetail);
    return true;
}

bool LoadProjectResults(TProject& project, std::string* failureDetail)
{
    return LoadProjectResults(project.ResultGraphs(), project.ProgramData(), failureDetail);
}

} // namespace quavis
