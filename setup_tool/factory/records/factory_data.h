#pragma once

#include "common/text/text.h"

#include <vector>

namespace zenthra {

struct CDeviceInfoRecord {
    CText code;
    /// The product ID.
    CText number;
};

/// The serial counter of a device, and the range that has been assigned to it.
struct CounterRange {
    CText counter = "1";
    CText ending = "0";
    CText starting = "0";

    bool IsCounterInRange() const;
    void AdvanceCounter();

    bool operator==(const CounterRange&) const = default;
};

struct CDeviceRecord {
    CText name;
    CounterRange range;
};

/// The fields that the reset view remembers, named as in their file.
struct RememberedFields {
    CText motorType;
    CText interfaceType;
    CText productName;
    CText productionDate;
    CText password;
    CText passwordAgent;
    CText UserID;
    CText OverWrite;

    bool operator==(const RememberedFields&) const = default;
};

/// A file of records as it was read: the records, and what it holds besides them.
struct RecordFile {
    /// The file as it stands, line by line, each with its line end. A first line that holds "No" says how
    /// many records follow; the lines behind them, and blank ones, are none.
    std::vector<CText> lines;
    struct Record {
        std::size_t line = 0;
        /// With blanks for commas and "=".
        CText values;
    };
    std::vector<Record> records;
};

/// What comes of taking a serial counter.
enum class CounterTaken { Taken, BeyondRange, NotSaved };

/// The files behind the reset view: device types, serial counters, remembered fields and the list of K files.
/// A file that is missing or cannot be saved is reported to the user.
class CFactoryData {
public:
    bool LoadDeviceInfo();
    bool LoadDeviceRecords();
    void LoadSettings();
    /// Lists the files whose names hold a device type; false when there is none.
    bool ListKFiles();

    /// Reads the file again under its lock and changes only the records that were changed here.
    bool SaveDeviceRecords();
    /// The remembered fields and the device records.
    bool SaveSettings();

    bool HasDeviceTypes() const { return !m_deviceInfo.empty(); }
    /// The number of the first device type whose code occurs in the name, or -1.
    std::int32_t DeviceTypeNumber(const CText& name) const;
    CText DeviceCodeIn(const CText& text) const;

    /// A record serves every K file whose name holds the record's; the first wins. Without one, the range is
    /// empty, and setting it changes nothing.
    CounterRange GetDeviceRecord(const CText& name) const;
    bool SetDeviceRecord(const CText& name, const CounterRange& range);

    /// Takes the counter of a serial number for the record of a K file, before the number goes to a motor:
    /// under the file's lock, the higher of `wanted` and the record's counter in the file, provided that it
    /// lies in the range and K19 can hold it on `date`. The record's next counter is saved before this
    /// returns, so no other instance and no crash hands the number out again. The user is told when it cannot
    /// be saved.
    CounterTaken TakeCounter(const CText& name, const CText& date, CText& wanted);
    /// Gives a counter back that went to no motor, unless a later one has been taken meanwhile.
    void ReturnCounter(const CText& name, const CText& counter);

    RememberedFields m_settings;
    std::vector<CText> m_kFileNames;

private:
    const CDeviceInfoRecord* FindDeviceType(const CText& text) const;
    /// Of a record that is to be saved, whatever the file holds.
    void MarkChanged(const CText& name, const CounterRange& range);
    /// Of a file that has been read already, under the lock that the caller holds.
    bool WriteDeviceRecords(const RecordFile& file);
    /// The file's range, with the values that this instance has changed in its own record.
    CounterRange Merged(const CDeviceRecord& mine, const CounterRange& onFile) const;

    std::vector<CDeviceInfoRecord> m_deviceInfo;
    std::vector<CDeviceRecord> m_deviceRecords;
    /// The records as the file held them when this instance last read or wrote it, so that a save changes
    /// only the values that were changed here, and puts back no counter that another instance has taken.
    std::vector<CDeviceRecord> m_readRecords;
    /// The names of the records above that this instance has changed, and is to save.
    std::vector<CText> m_changedRecords;
};

} // namespace zenthra
