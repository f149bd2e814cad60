// The main of every benchmark. A benchmark that shows windows (TAVIMOOR_BENCH_GUI) runs inside an
// application on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include <benchmark/benchmark.h>

#ifdef TAVIMOOR_BENCH_GUI
#include <QApplication>
#endif

int main(int argc, char** argv)
{
#ifdef TAVIMOOR_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
