/*
 * Benchmarks clsHomeData's running total and its load-and-save cycle against SQLite files built
 * fresh in a temporary folder. House builds the house file from the template script and then the
 * house fixture, and the control file from its own fixture. It opens the control connection
 * read-only, builds clsHomeData over both connections and loads the record, and furnish then fills
 * in the answers. Each benchmark builds its House before its timed loop, so the setup and the
 * answers are never part of the measurement.
 */
#include "estimate/clsHomeData.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace
{

// Runs a whole SQL script against the database at path, creating the file if needed. A second call
// on the same path runs its script against whatever the first left there. Throws when the script
// cannot be read or a statement fails, so a broken fixture stops the run instead of timing an
// empty record.
void buildDatabase(const QString& path, const QString& script)
{
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("missing fixture");
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const int rc = sqlite3_exec(db, f.readAll().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture failed");
}

// A loaded record on a house file in a fresh folder.
struct House {
    QTemporaryDir dir;
    ado::Connection houseCn;
    ado::Connection controlCn;
    std::unique_ptr<clsHomeData> hd;

    House()
    {
        const QString fixtures = QStringLiteral(ESTIMATE_CORE_FIXTURES "/");
        const QString house = dir.filePath(QStringLiteral("house.tvm"));
        const QString control = dir.filePath(QStringLiteral("HomeControl.cfg"));
        buildDatabase(house, QStringLiteral(TAVIMOOR_TEMPLATE_SQL));
        // Order matters: the house fixture runs after the template script, on the file that script
        // has just built.
        buildDatabase(house, fixtures + QStringLiteral("house.sql"));
        buildDatabase(control, fixtures + QStringLiteral("control.sql"));
        houseCn.Open(house);
        controlCn.Open(control, ado::OpenMode::ReadOnly);
        hd = std::make_unique<clsHomeData>(houseCn, controlCn);
        // The record is loaded here, before furnish's setters overwrite its answers.
        hd->InitializeData();
    }

    // Two stories over a partial basement, wings, every room and feature.
    void furnish()
    {
        clsHomeData& r = *hd;
        r.setNumBedrooms(4);
        r.setNumFullBath(3);
        r.setNumHalfBath(1);
        // Each listed setter is called through its member pointer with true, so adding a yes/no
        // feature only needs its setter in this list.
        for (auto set :
             {&clsHomeData::setrmPantry, &clsHomeData::setrmBreakfastNook, &clsHomeData::setrmDiningRoom,
              &clsHomeData::setrmFamilyRoom, &clsHomeData::setrmLivingRoom, &clsHomeData::setrmFoyer,
              &clsHomeData::setrmOffice, &clsHomeData::setrmDen, &clsHomeData::setrmUtilityRoom,
              &clsHomeData::setrmBonusRoom, &clsHomeData::setFinishBonusRoom, &clsHomeData::setKitchenIsland,
              &clsHomeData::setGardenTub, &clsHomeData::setAC, &clsHomeData::setDoorOpeners,
              &clsHomeData::setSidewalksRequired})
            (r.*set)(true);
        r.setMainFloorSqFt(2400);
        r.setSecondFloorSqFt(1600);
        r.setBonusRoomSqFt(400);
        r.setStyle(3);
        r.setNumCarGarage(3);
        r.setFrontPorchSqFt(150);
        r.setRearPorchSqFt(200);
        r.setFoundationType(4);
        r.setBasementSqFt(1400);
        r.setFinishBasement(true);
        r.setDefaultGrade(3);
        r.setFireplaceStyle(2);
        r.setFireplaceFace(2);
        r.setDistanceToStreet(80);
        r.setLotWidth(120);
        r.setLotSize(0.75f);
        r.setLotPrice(85000.0f);
        r.setLocation(8);
    }
};

void BM_CalculateTotal(benchmark::State& state)
{
    House h;
    h.furnish();
    for (auto _ : state)
        benchmark::DoNotOptimize(h.hd->CalculateTotal());
}
BENCHMARK(BM_CalculateTotal);

// The total after an answer changed, as a page's save is followed by the running total: every
// field is read from the row again.
void BM_CalculateTotalAfterAWrite(benchmark::State& state)
{
    House h;
    h.furnish();
    int16_t lot = 0;
    for (auto _ : state) {
        // lot & 1 alternates 0 and 1, so the width goes 100, 101, 100, and so on, and every write
        // is a real change.
        h.hd->setLotWidth(vb::Integer(int16_t(100 + (lot++ & 1))));
        benchmark::DoNotOptimize(h.hd->CalculateTotal());
    }
}
BENCHMARK(BM_CalculateTotalAfterAWrite);

void BM_InitializeAndSave(benchmark::State& state)
{
    House h;
    h.furnish();
    // Saving once first means the first InitializeData in the loop reads the furnished record
    // back.
    h.hd->SaveData();
    vb::Integer bedrooms = 1;
    for (auto _ : state) {
        h.hd->InitializeData();
        h.hd->setNumBedrooms(bedrooms);
        h.hd->SaveData();
        // Bedrooms alternate between 1 and 2, so each save writes a changed value.
        bedrooms = bedrooms.value() == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_InitializeAndSave)->Unit(benchmark::kMicrosecond);

} // namespace
