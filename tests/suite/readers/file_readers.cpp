/*
 * Pairs each kind of file or stream that the program reads with samples of it and with a function
 * that feeds given bytes to the code that reads it. FileReaders() hands out the pairs. A reader of
 * files plants the bytes where the program looks for them, then loads them and often draws the
 * window that uses them; a reader of controls loads them from memory. Results are largely dropped,
 * since getting through the calls is the point, but the reset log and the profile also have rules
 * to keep. Several samples are made by letting the program save its own state first.
 */
#include "interfaces/dig.h"
#include "interfaces/k_button.h"
#include "interfaces/persist_stream.h"
#include "interfaces/template_entry.h"
#include "motor_sizing/model/actuator_list.h"
#include "motor_sizing/windows/parvex_dialog.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/qt/control_host.h"
#include "platform/qt/profile.h"
#include "setup_tool/factory/records/factory_data.h"
#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/remote/device_list.h"
#include "setup_tool/factory/reset/parameter_text.h"
#include "setup_tool/factory/site_settings.h"
#include "setup_tool/parameters/catalog/catalog_file.h"
#include "setup_tool/parameters/catalog/value_check.h"
#include "setup_tool/shell/dialogs/comm_settings_dialog.h"
#include "setup_tool/shell/dialogs/data_log_dialog.h"
#include "setup_tool/shell/files/version_file.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/readers/readers.h"
#include "tests/suite/support/site.h"

#include <fstream>

namespace zenthra {
namespace {

/// Without waiting for the disk, as ReplaceFile() would.
void Plant(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a reader opens the file. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string SiteFile(const char* name)
{
    return ReadFile(SimulatedSite() / name).value_or("");
}

void ReadCatalog(const std::string& input)
{
    Plant(DataPath("MotorBrowser_EN999.ini"), input);
    const CKParamCatalog catalog = LoadCatalogFile("MotorBrowser_EN999.ini").catalog;
    // Find()'s result is passed on unchecked, so a name that a damaged catalog has lost goes
    // through both calls too.
    for (const char* name :
         {"K1", "K2", "K3", "K20", "K26", "K26_3_digit", "K27_1_digit", "K37", "H0", "S0", "R0"}) {
        OfferedOptions(name, catalog.Find(name), kPulseTypeRunsBanks);
        CheckValue(name, catalog.Find(name), "-1234", "0");
    }
}

Samples Catalogs()
{
    // In a short one more of the flaws hit the records that are looked at.
    const std::string whole = SiteFile("MotorBrowser_EN220.ini");
    return {whole, SiteFile("MotorBrowser30x.ini"), whole.substr(0, 300)};
}

void ReadKFile(const std::string& input)
{
    Plant(KFileFolder() / "QAL.ZTK", input);
    const CText text = ReadKFileText("QAL.ZTK").value_or("");
    VersionToken(ParseKFile(text).softwareVersion);
    // The loop calls the accessor that fits the entry, a name for a bank and a value for the rest;
    // nothing is done with what they return.
    for (const ParameterEntry& entry : ParseParameterText(text))
        entry.IsBank() ? entry.Name() : entry.Value();
}

Samples FactoryFiles()
{
    return {
        "Device No = 2\r\nQAL 1\r\nQCL,2\r\n", "Device No = 1\r\nQAL =  2001, 2101, 2001\r\n",
        "motorType =  QAL\r\ninterfaceType =  2\r\nproductName =  a\r\nproductionDate =  03/15/25\r\npassword =  1\r\n",
        // Product IDs with what a hand puts between code and number, and ones that K13 cannot take.
        "QAL = 1\r\nQBS  22\r\nQCL -3\r\nQMX 99999999999\r\n",
        // A line of the remembered fields gone, and a comma in a value.
        "motorType =  11\r\npasswordAgent =  5678\r\nUserID =  a, b\r\nOverWrite =  1\r\n"};
}

void ReadFactoryFiles(const std::string& input)
{
    // All three files get the same bytes, so each loader also meets the syntax meant for the other
    // two.
    for (const char* name : {"DeviceInfo.ini", "DeviceRecord.ini", "ZenthraSetting.ini"})
        Plant(DataPath(name), input);
    CFactoryData data;
    data.LoadDeviceInfo();
    data.LoadDeviceRecords();
    data.LoadSettings();
    data.ListKFiles();
    data.DeviceTypeNumber("QAL_standard");
    // The range is a copy, so advancing it leaves the loaded record as it was. It is advanced only
    // while its counter lies inside it.
    if (CounterRange range = data.GetDeviceRecord("QAL_standard"); range.IsCounterInRange())
        range.AdvanceCounter();
    CText counter = data.GetDeviceRecord("QAL_standard").counter;
    // Only a counter that was really taken is given back.
    if (data.TakeCounter("QAL_standard", "03/31/25", counter) == CounterTaken::Taken)
        data.ReturnCounter("QAL_standard", counter);
}

Samples ResetLogs()
{
    return {
        "1,2,0315250042,03/15/25, QAL_standard.ZTK, 1234,5678,tanaka,NotSent\r\n2,0,1,2,3,4,5,6,Sent\r\n",
        // A record glued to one that lost its line end, and a last line cut in its middle.
        "1,2,0315250043,03/15/25, QAL.ZTK, 1,2,me,NotSent1,2,0315250044,03/15/25, QAL.ZTK, 1,2,me,NotSent\r\n"
        "1,2,03152"};
}

/// A reset is logged, and registration takes out every whole record; no other line may be lost.
void ReadLogOfResets(const std::string& input)
{
    Plant(DataPath(kResetLogName), input);
    // Read before the append, so that this list holds the input's own lines and not the new
    // record.
    const std::optional<std::vector<CResetLogRecord>> before = ReadResetLog();
    ASSERT_TRUE(before);
    ASSERT_TRUE(AppendResetLog({"1", "2", "0315250045", "03/15/25", "QAL.ZTK", "1", "2", "me"}));
    const std::vector<CResetLogRecord> records = ReadResetLog().value();
    std::vector<CResetLogRecord> whole;
    // Every whole record is taken out, the appended one included, so that what stays in the file
    // is what could not be read as a record.
    std::ranges::copy_if(records, std::back_inserter(whole), &CResetLogRecord::IsWhole);
    ASSERT_TRUE(RemoveFromResetLog(whole));
    const std::string kept = ReadTextFile(DataPath(kResetLogName)).value_or("");
    // The last line of the second sample, "1,2,03152", is the hard case: the new record is
    // appended right behind it, and its text must still be in the file after the removal.
    for (const CResetLogRecord& record : *before) {
        if (!record.IsWhole()) {
            EXPECT_THAT(kept, testing::HasSubstr(record.line.Str()));
        }
    }
}

void ReadVersionFile(const std::string& input)
{
    Plant(DataPath("VersionMan.ini"), input);
    CatalogFileName("2.20", LoadVersionLists().family, "English");
}

void ReadDeviceList(const std::string& input)
{
    Plant(DataPath("Ombx.ini"), input);
    // Constructing the list is all the reading there is here; the object is not used further.
    const CDeviceList devices;
}

constexpr CProfile kOmbrixProfile("Ombrix");

Samples Profiles()
{
    // Saved first, so that the samples start from a complete profile in the program's own format.
    // The two variants add a further [Settings] section behind it.
    TheApp().m_settings.Save();
    const std::string saved = ReadFile(kOmbrixProfile.Path()).value_or("");
    // What the profile's syntax makes of a site's hand: escapes, lists, arrays and comments.
    return {saved,
            saved + "\r\n[Settings]\r\nFactoryWriteCode=\"739\\r\\nK20=5\"\r\nFactoryPassword=Moss, Crab\r\n",
            saved + "\r\n[Settings]\r\nFactoryWriteCode=@ByteArray(555)\r\nFactoryPassword=Moss;Crab\r\n"};
}

void ReadProfile(const std::string& input)
{
    Plant(kOmbrixProfile.Path(), input);
    // Whatever the site wrote, the code that reaches a motor is three digits or nothing.
    if (const std::optional<CText> code = WriteEnableCode()) {
        // In the second sample the escapes stand for a line end, so the value would be 739
        // followed by a second line, K20=5. Passed on whole, it would put another command on the
        // line to the motor.
        EXPECT_TRUE(code->GetLength() == 3 && IsAllDigits(*code)) << code->Str();
    }
    // A separate object, so that the running program's own settings are not overwritten by the
    // input.
    CAppSettings settings;
    settings.Load();
    // grab() paints the dialog without showing it, which takes the loaded values as far as the
    // widgets.
    CCommSettingsDlg(&TheFrame()).grab();
    CDataLogDlg(settings, TheLink(), &TheFrame()).grab();
}

/// A view writes its file when it is left, and reads it when it opens.
struct ViewFile {
    ViewKind view;
    const char* name;
};

// These serve as template arguments by reference, which needs objects with static storage, so they
// must stay at namespace scope.
constexpr ViewFile kChartFile{ViewKind::MotionChart, "Dig.ini"};
constexpr ViewFile kHinfFile{ViewKind::HinfDesign, "Hinf.ini"};
constexpr ViewFile kControllerFile{ViewKind::DesignDST, "HinfRudizure.ini"};
constexpr ViewFile kStiffnessFile{ViewKind::DesignZT2, "TuningZT2.ini"};

// Opens the view, paints it and leaves it for the browser, which makes it write its file. If the
// frame does not switch, the assertion ends the visit, as the file would not have been read.
void Visit(ViewKind view)
{
    TheFrame().ShowView(view);
    ASSERT_EQ(TheFrame().m_nViewKind, view);
    TheFrame().grab();
    TheFrame().ShowView(ViewKind::MotorBrowser);
}

template <const ViewFile& kFile>
Samples SavedByView()
{
    // The visit is made for the file that the view writes on being left.
    Visit(kFile.view);
    return {ReadFile(DataPath(kFile.name)).value_or("")};
}

template <const ViewFile& kFile>
void OpenViewWith(const std::string& input)
{
    // Planted while the view is closed: an open one would write over the input when left. Visit()
    // ends in the browser, so this also holds for the next input.
    Plant(DataPath(kFile.name), input);
    Visit(kFile.view);
}

Samples Presets()
{
    // The record's own ToLine() writes the samples, so they follow its format. Fields not named
    // here keep their defaults.
    return {
        CActuatorRecord({.actuatorName = "screw", .loadMass = 5, .speed = 200, .screwLead = 10}).ToLine() +
        CActuatorRecord({.actuatorName = "belt", .drive = DriveType::Belt, .pulleyDiameter = 20}).ToLine()};
}

void StartParvexWith(const std::string& input)
{
    // The file must be in place before the dialog is constructed.
    Plant(CActuatorList::Path(), input);
    CParvexDlg parvex;
    Click("calculate", &parvex);
}

template <const Guid& kClass>
Samples SavedByControl()
{
    const CControlHost control(kClass);
    CArchiveWriter stream;
    // A failed save throws, so that it cannot pass for an empty sample.
    ThrowIfFailed(control.Interface<IPersistStreamInit>().Save(stream, true));
    return {stream.Bytes()};
}

template <const Guid& kClass>
void LoadControl(const std::string& input)
{
    CControlHost control(kClass);
    CArchiveReader stream(input);
    // A damaged stream may be refused, so the result is dropped. Either way the control must still
    // be able to paint itself afterwards, at a size that gives it something to draw.
    static_cast<void>(control.Interface<IPersistStreamInit>().Load(stream));
    control.resize(200, 120);
    control.grab();
}

/// A dialog's list of stored controls: a chart, a combo box's texts and a button.
Samples TemplateLists()
{
    const CControlHost chart(CLSID_Dig);
    const CControlHost button(CLSID_kButton);
    CArchiveWriter list;
    ThrowIfFailed(SaveTemplateEntry(list, 1552, chart.Interface<IPersistStreamInit>()));
    // The combo box's entry stands between the two controls, so a search for item 1001 has to get
    // past it.
    list(std::uint16_t{1027}, std::uint16_t{0x0403}, std::uint32_t{2});
    list.WriteBytes("1");
    ThrowIfFailed(SaveTemplateEntry(list, 1001, button.Interface<IPersistStreamInit>()));
    // A zero in place of an item number ends the list.
    list(std::uint16_t{0});
    return {list.Bytes()};
}

void LoadTemplate(const std::string& input)
{
    // Both controls are looked for in the same input. One whose entry is missing or damaged is
    // painted all the same.
    for (const auto& [kClass, item] : {std::pair{&CLSID_Dig, 1552}, std::pair{&CLSID_kButton, 1001}}) {
        CControlHost control(*kClass);
        static_cast<void>(LoadTemplateEntry(input, static_cast<std::uint16_t>(item),
                                            control.Interface<IPersistStreamInit>()));
        control.resize(200, 120);
        control.grab();
    }
}

} // namespace

std::vector<Reader> FileReaders()
{
    using enum Content;
    using enum sim::MotorKind;
    // Samples are given as functions and not as values, because some of them drive the running
    // frame, as SavedByView() does, and that must wait until they are asked for. Entries that end
    // in a motor kind open views or dialogs of the frame.
    return {
        {"Catalogs", Catalogs, ReadCatalog, Text, 200},
        {"KFiles", [] { return Samples{SiteFile("KFile/QAL_standard.ZTK")}; }, ReadKFile},
        {"FactoryFiles", FactoryFiles, ReadFactoryFiles, Text, 500},
        {"ResetLog", ResetLogs, ReadLogOfResets},
        {"VersionFile", [] { return Samples{ReadFile(ShippedFolder() / "VersionMan.ini").value_or("")}; },
         ReadVersionFile},
        {"DeviceList", [] { return Samples{"[Device ID]\r\nTotalDevice = 3\r\n0 = a\r\n2 = b\r\n"}; },
         ReadDeviceList},
        {"Profile", Profiles, ReadProfile, Text, 60, Maker},
        {"ChartSettings", SavedByView<kChartFile>, OpenViewWith<kChartFile>, Binary, 20, Maker},
        {"HinfSettings", SavedByView<kHinfFile>, OpenViewWith<kHinfFile>, Binary, 20, Maker},
        {"ControllerSettings", SavedByView<kControllerFile>, OpenViewWith<kControllerFile>, Binary, 20,
         Maker},
        {"StiffnessSettings", SavedByView<kStiffnessFile>, OpenViewWith<kStiffnessFile>, Binary, 20,
         ThirdGeneration},
        {"Presets", Presets, StartParvexWith, Text, 100},
        {"ChartStream", SavedByControl<CLSID_Dig>, LoadControl<CLSID_Dig>, Binary, 300},
        {"ButtonStream", SavedByControl<CLSID_kButton>, LoadControl<CLSID_kButton>, Binary, 300},
        {"DialogTemplate", TemplateLists, LoadTemplate, Binary, 300},
    };
}

} // namespace zenthra
