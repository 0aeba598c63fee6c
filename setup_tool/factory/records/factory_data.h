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
    /// The line that says how many records follow, with its line end; empty when there is none.
    CText header;
    /// With blanks for commas and without "=".
    std::vector<CText> records;
    /// What follows the records that the header counts, as it stands.
    CText unread;
};

/// The files behind the reset view: device types, serial counters, remembered fields and the list of K files.
/// A file that is missing or cannot be saved is reported to the user.
class CFactoryData {
public:
    bool LoadDeviceInfo();
    bool LoadDeviceRecords();
    void LoadSettings();
    /// Lists the files whose names hold a device type; false when there is none.
    bool ListKFiles();

    bool SaveDeviceRecords() const;
    /// The remembered fields and the device records.
    bool SaveSettings() const;

    bool HasDeviceTypes() const { return !m_deviceInfo.empty(); }
    /// The number of the first device type whose code occurs in the name, or -1.
    std::int32_t DeviceTypeNumber(const CText& name) const;
    CText DeviceCodeIn(const CText& text) const;

    /// A record serves every K file whose name holds the record's; the first wins. Without one, the range is
    /// empty, and setting it changes nothing.
    CounterRange GetDeviceRecord(const CText& name) const;
    bool SetDeviceRecord(const CText& name, const CounterRange& range);

    RememberedFields m_settings;
    std::vector<CText> m_kFileNames;

private:
    const CDeviceInfoRecord* FindDeviceType(const CText& text) const;

    std::vector<CDeviceInfoRecord> m_deviceInfo;
    std::vector<CDeviceRecord> m_deviceRecords;
    /// Of DeviceRecord.ini, whose records are the ones above.
    RecordFile m_recordFile;
};

} // namespace zenthra
