#include "WaveFile.h"

#include "GameLimits.h"
#include "Report.h"

#include <utility>

namespace {

const char* fieldName(WaveField field) {
    return field == WaveField::Position ? "position" : "delay";
}

void reportUnreadableNumber(const WaveReading& reading, const std::string& path, Report& report) {
    const WaveRecord& record = reading.records.back();
    if (reading.word.empty()) {
        report.error(path, record.line,
                     "record cut short: ship '" + record.shipName + "' has no " +
                         fieldName(reading.field) + " (the game takes 0)");
        return;
    }
    report.error(path, reading.line,
                 "the " + std::string(fieldName(reading.field)) + " of ship '" + record.shipName +
                     "' is '" + reading.word +
                     "', not a number from -32768 to 32767: the game takes 0 and reads no "
                     "further in this file");
}

void reportRecordLimit(const WaveReading& reading, const std::string& path, Report& report) {
    const bool one = reading.unread == 1;
    report.error(path, reading.line,
                 "the game reads only the first " + std::to_string(kMaxFoesPerWave) +
                     " ships of a wave; " + std::to_string(reading.unread) +
                     (one ? " record is" : " records are") + " left unread");
}

} // namespace

WaveFile::WaveFile(std::string path) : m_path(std::move(path)) {}

bool WaveFile::read(std::vector<WaveRecord>& records, Report& report) const {
    WaveReading reading = WaveReader::readFile(m_path, WaveReader::Rest::Count);
    if (reading.stop == WaveStop::NoFile) {
        return false;
    }
    records = reportStop(reading, m_path, report);
    return true;
}

std::vector<WaveRecord> WaveFile::parse(const std::string& text, const std::string& path,
                                        Report& report) {
    WaveReading reading = WaveReader::readText(text, WaveReader::Rest::Count);
    return reportStop(reading, path, report);
}

std::vector<WaveRecord> WaveFile::reportStop(WaveReading& reading, const std::string& path,
                                             Report& report) {
    if (reading.stop == WaveStop::UnreadableNumber) {
        reportUnreadableNumber(reading, path, report);
    } else if (reading.stop == WaveStop::RecordLimit) {
        reportRecordLimit(reading, path, report);
    }
    return std::move(reading.records);
}
