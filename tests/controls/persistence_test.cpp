#include "interfaces/template_entry.h"
#include "tests/controls/control_testing.h"

namespace zenthra {
namespace {

std::string FromHex(const char* digits)
{
    return QByteArray::fromHex(digits).toStdString();
}

std::string ChartStream()
{
    return FromHex("00030000 c7360000 ca270000"                             // version, extent
                   "1300 ffffff00"                                          // background
                   "0900 0352e30b918fce119de300aa004bb851"                  // font
                   "01 0000 00 bc02 c0d40100 05 417269616c"                 //
                   "0000 0500 0500 02000000 0f270000"                       // mode, divisions, lines, points
                   "18fcffff e8030000 00000000 e8030000"                    // ranges
                   "01000000 000000000000f03f"                              // width, scale
                   "0800 04000000 58000000 0800 04000000 59000000"          // axis labels
                   "0800 24000000 4500780070006500720069006d0065006e007400" // title
                   "200052006500730075006c0074000000"                       //
                   "1300 00000000 01000000");                               // grid colour, xScale
}

std::string ButtonStream()
{
    return FromHex("00030000 c0070000 61020000"                                     // version, extent
                   "1300 0f000080 1300 08000080 0b00 0000"                          // back, border, enabled
                   "0300 03000000 0b00 ffff"                                        // alignment, hover
                   "1300 01000000 1300 02000000 1300 03000000"                      // text colours
                   "0800 00000000 0800 06000000 5c50626b0000 0800 02000000 0000"    // null, Japanese, empty
                   "0200 0700 0300 00000000 0300 04000000 0300 63000000"            // spacing, appearances
                   "0900 00000000000000000000000000000000"                          // pictures
                   "0900 00000000000000000000000000000000"                          //
                   "0900 0452e30b918fce119de300aa004bb851 6c740000 03000000 474946" //
                   "0900 00000000000000000000000000000000"                          //
                   "0900 00000000000000000000000000000000"                          // fonts
                   "0900 0352e30b918fce119de300aa004bb851 01 8000 0a 9001 44420100 01 41" //
                   "0900 00000000000000000000000000000000"                                //
                   "1300 04000000 1300 05000000 0300 02000000 0b00 ffff"); // edges, focus, flat
}

Result LoadFrom(const CControlHost& host, std::string_view bytes)
{
    CArchiveReader stream(bytes);
    return host.Interface<IPersistStreamInit>().Load(stream);
}

std::string Saved(const CControlHost& host)
{
    CArchiveWriter stream;
    ThrowIfFailed(host.Interface<IPersistStreamInit>().Save(stream, true));
    return stream.Bytes();
}

TEST(Persistence, AChartsTemplateEntryLoadsAndSavesByteForByte)
{
    const std::string entry = FromHex("1006 7603 aa000000 00000000") + ChartStream();
    const std::string comboText = FromHex("1006 0304 02000000 3100");
    const CControlHost host(CLSID_Dig);
    auto& stored = host.Interface<IPersistStreamInit>();
    ASSERT_TRUE(IsOk(LoadTemplateEntry(comboText + entry + FromHex("0000"), 1552, stored)));
    EXPECT_EQ(Get<std::string>(*host.Control(), 18), "Experiment Result");
    EXPECT_EQ(Get<int>(*host.Control(), 7), 9999);
    EXPECT_EQ(Get<int>(*host.Control(), 10), -1000);

    CArchiveWriter list;
    ASSERT_TRUE(IsOk(SaveTemplateEntry(list, 1552, stored)));
    EXPECT_EQ(list.Bytes().size(), 8U + 170);
    EXPECT_EQ(list.Bytes(), entry);

    EXPECT_EQ(LoadTemplateEntry(entry + FromHex("0000"), 7, stored).code, kFalse);
    EXPECT_TRUE(LoadTemplateEntry(entry.substr(0, 100), 1552, stored).Failed());
    EXPECT_TRUE(LoadTemplateEntry(FromHex("1006 7603 04000000 ffffffff"), 1552, stored).Failed());
}

TEST(Persistence, AButtonLoadsAndSavesByteForByte)
{
    const CControlHost host(CLSID_kButton);
    IDispatch& button = *host.Control();
    ASSERT_TRUE(IsOk(LoadFrom(host, ButtonStream())));
    EXPECT_FALSE(host.Interface<IPersistStreamInit>().IsDirty());
    EXPECT_EQ(Get<std::string>(button, button_id::kTextStatic), "停止");
    EXPECT_EQ(Get<int>(button, button_id::kTextHoverColor), 2);
    EXPECT_EQ(Get<Picture>(button, button_id::kPictureStatic), Picture({'G', 'I', 'F'}));
    EXPECT_EQ(Get<FontDescription>(button, button_id::kFontStatic),
              FontDescription({"A", 8.25, 400, true, false, true, 128}));
    EXPECT_EQ(host.Interface<IkButton>().DoClick(false).code, kFalse);
    EXPECT_EQ(Saved(host), ButtonStream());

    Put(button, button_id::kTextPush, std::string());
    EXPECT_TRUE(host.Interface<IPersistStreamInit>().IsDirty());
    EXPECT_EQ(Saved(host).size(), ButtonStream().size() + 2);
    EXPECT_FALSE(host.Interface<IPersistStreamInit>().IsDirty());
}

TEST(Persistence, ALaterVersionOrACutStreamLoadsNothing)
{
    for (const auto& [control, stream] :
         {std::pair(CLSID_Dig, ChartStream()), std::pair(CLSID_kButton, ButtonStream())}) {
        const CControlHost host(control);
        const std::string fresh = Saved(host);
        EXPECT_EQ(LoadFrom(host, std::string(stream).replace(0, 1, "\1")).code, kFail);
        EXPECT_EQ(Saved(host), fresh);
        // Cut in the middle of the chart's ranges, and after the button's fonts.
        for (const std::size_t cut : {std::size_t{72}, stream.size() - 10}) {
            EXPECT_EQ(LoadFrom(host, stream.substr(0, cut)).code, kFail);
            EXPECT_EQ(Saved(host), fresh) << cut;
            EXPECT_FALSE(host.Interface<IPersistStreamInit>().IsDirty());
        }
    }
}

TEST(Persistence, EveryTruncationFailsAndEveryDamageIsSurvived)
{
    for (const auto& control :
         {std::pair(CLSID_Dig, ChartStream()), std::pair(CLSID_kButton, ButtonStream())}) {
        CControlHost host(control.first);
        host.resize(200, 150);
        auto* chart = dynamic_cast<IDig*>(host.Control().get());
        for (std::size_t at = 0; at < control.second.size(); ++at) {
            EXPECT_TRUE(LoadFrom(host, control.second.substr(0, at)).Failed()) << at;
            for (const char* damage : {"ffffff7f", "00000080", "00000000"}) {
                LoadFrom(host, std::string(control.second).replace(at, 4, FromHex(damage)));
                for (int i = 0; chart && i < 3; ++i)
                    chart->AddData(std::array{1e9 * i, -1.0});
                host.grab();
            }
        }
        ASSERT_TRUE(IsOk(LoadFrom(host, control.second)));
        EXPECT_EQ(Saved(host).substr(12), control.second.substr(12));
    }
}

TEST(Persistence, ExtremeRawValuesDrawWithinThePlotInEveryMode)
{
    constexpr std::size_t kModeOffset = 52;
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    CControlHost host(CLSID_Dig);
    host.resize(400, 300);
    for (std::int16_t mode = -1; mode <= 5; ++mode) {
        for (const std::int32_t value : {0, kMost, -kMost - 1}) {
            CArchiveWriter raw;
            const auto divisions = static_cast<std::int16_t>(value >> 16);
            raw(mode, divisions, divisions, 25, kMost, value, ~value, value, ~value, value, 0.0);
            ASSERT_TRUE(
                IsOk(LoadFrom(host, ChartStream().replace(kModeOffset, raw.Bytes().size(), raw.Bytes()))));
            EXPECT_EQ(Get<int>(*host.Control(), 6), 25);
            for (const double sample : {0.0, 1.0, -1.0})
                host.Interface<IDig>().AddData(std::array{sample, -sample});
            EXPECT_EQ(host.grab().toImage().pixel(5, 5), kWhite);
        }
    }
}

} // namespace
} // namespace zenthra
