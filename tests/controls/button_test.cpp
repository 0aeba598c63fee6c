/*
 * Works a button control with mouse and keys in a shown Qt window and judges it by the pixels it
 * paints and the notices its sink records. The fixture gives the static, hover and push pictures a
 * colour each, so Look() can tell the state from a rendering. TakeClicks() empties the sink, so
 * each count starts from the one before. Later tests read edges, positions and sizes from the same
 * rendering, and the last ones open the property page and the about box.
 */
#include "platform/qt/convert.h"
#include "platform/server.h"
#include "tests/controls/control_testing.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A form with a button, a second one, an edit field and some bare space. The button's picture tells its
/// look.
class Button : public testing::Test {
protected:
    // Places on the form, tied to the geometry in SetUp(): {190, 30} is the middle of the second
    // button, at 130 + 60, and {190, 150} lies on no child.
    static constexpr QPoint kOnButton{60, 30};
    static constexpr QPoint kOnOther{190, 30};
    static constexpr QPoint kOnEdit{60, 90};
    static constexpr QPoint kOnForm{190, 150};

    void SetUp() override
    {
        m_form.resize(260, 200);
        m_host.setGeometry(0, 0, 120, 60);
        m_other.setGeometry(130, 0, 120, 60);
        m_edit.setGeometry(0, 80, 120, 24);
        m_button.put_PictureStatic(SolidPicture(32, kRed));
        m_button.put_PictureHover(SolidPicture(32, kGreen));
        m_button.put_PicturePush(SolidPicture(32, kBlue));
        m_button.ClickSinks().Advise(m_sink);
        // With the focus in the edit field and the pointer on bare form, each test starts from an
        // unfocused button in its static look.
        m_edit.setFocus();
        m_form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
        MoveTo(kOnForm);
    }

    QImage Render() { return m_host.grab().toImage(); }

    std::string Look()
    {
        const QImage image = Render();
        // A colour counts only if its bounds are as wide as the 32-pixel picture, so a full-width
        // edge or a small caption is not mistaken for one. With no match the look passes for
        // disabled.
        const auto shows = [&](QRgb color) { return BoundsOf(image, color).width() == 32; };
        return shows(kRed) ? "static" : shows(kGreen) ? "hover" : shows(kBlue) ? "pushed" : "disabled";
    }

    // Counts every entry, so it is a number of clicks only while the sink is advised of nothing
    // but clicks.
    std::size_t TakeClicks() { return m_sink.Take().size(); }
    QWindow* Window() { return m_form.windowHandle(); }
    void MoveTo(QPoint place) { QTest::mouseMove(Window(), place); }

    void Drag(QPoint from, QPoint to)
    {
        MoveTo(from);
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        MoveTo(to);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    }

    CRecordingSink m_sink;
    // Declared ahead of its children, because members are destroyed in reverse order: a widget
    // deletes the children it still has, and these are members, not heap objects. The sink stands
    // before them all and so outlives the buttons.
    QWidget m_form;
    CControlHost m_host{CLSID_kButton, &m_form};
    CControlHost m_other{CLSID_kButton, &m_form};
    QLineEdit m_edit{&m_form};
    IkButton& m_button = m_host.Interface<IkButton>();
};

TEST_F(Button, TheMouseHoversPushesAndClicks)
{
    // The sink is now advised twice, so one click leaves two entries, the dispatch event ahead of
    // the plain one.
    m_button.DispatchSinks().Advise(m_sink);
    MoveTo(kOnButton);
    EXPECT_EQ(Look(), "hover");
    MoveTo(kOnForm);
    EXPECT_EQ(Look(), "static");

    m_button.put_HoverEnabled(false);
    MoveTo(kOnButton);
    EXPECT_EQ(Look(), "static");
    QTest::mousePress(Window(), Qt::LeftButton, {}, kOnButton);
    EXPECT_EQ(Look(), "pushed");
    EXPECT_THAT(m_sink.Take(), IsEmpty());
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, kOnButton);
    EXPECT_EQ(Look(), "static");
    EXPECT_THAT(m_sink.Take(), ElementsAre("event -600", "click"));
}

TEST_F(Button, ItIsThePlaceOfTheReleaseThatClicks)
{
    // A press on the bare form or on the other button still lets the release click, while the edit
    // field keeps the drag to itself. The sink listens to the first button alone, so the second
    // row says nothing about clicks of the other.
    const struct {
        QPoint from;
        QPoint to;
        std::size_t clicks;
    } drags[] = {{kOnButton, kOnForm, 0},
                 {kOnButton, kOnOther, 0},
                 {kOnForm, kOnButton, 1},
                 {kOnOther, kOnButton, 1},
                 {kOnEdit, kOnButton, 0}};
    for (const auto& drag : drags) {
        Drag(drag.from, drag.to);
        EXPECT_EQ(TakeClicks(), drag.clicks) << "drag " << &drag - drags;
        EXPECT_NE(Look(), "pushed");
    }
}

TEST_F(Button, AKeyClicksOnceWhenItComesUp)
{
    // The edit field was created last, so Tab wraps round to the first button.
    QTest::keyClick(Window(), Qt::Key_Tab);
    ASSERT_TRUE(m_host.hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyPress(Window(), key);
        // A held key repeats as a release and a press, both marked as automatic. Neither may
        // click, or holding the key would click again and again.
        QTest::simulateEvent(m_host.focusProxy(), false, key, {}, {}, true);
        QTest::simulateEvent(m_host.focusProxy(), true, key, {}, {}, true);
        EXPECT_EQ(Look(), "pushed");
        EXPECT_EQ(TakeClicks(), 0U);
        QTest::keyRelease(Window(), key);
        EXPECT_EQ(TakeClicks(), 1U);
    }

    // This one went down in another window.
    QTest::keyRelease(Window(), Qt::Key_Return);
    EXPECT_EQ(TakeClicks(), 0U);
    QTest::keyClick(Window(), Qt::Key_Tab);
    EXPECT_TRUE(m_other.hasFocus());
    QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(m_host.hasFocus());
}

TEST_F(Button, DisabledItTakesNoClick)
{
    MoveTo(kOnButton);
    // Leaves an animated click pending when the button is disabled; it must not be counted at the
    // end.
    m_button.DoClick(true);
    m_button.put_Enabled(false);
    Drag(kOnButton, kOnButton);
    QTest::keyClick(&m_host, Qt::Key_Space);
    EXPECT_EQ(m_button.DoClick(false).code, kFalse);
    EXPECT_EQ(Look(), "disabled");

    m_button.put_Enabled(true);
    // The pointer still rests on the button, yet enabling it brings back the static look, not
    // hover.
    EXPECT_EQ(Look(), "static");
    m_form.setEnabled(false);
    EXPECT_EQ(m_button.DoClick(false).code, kFalse);
    EXPECT_EQ(Look(), "disabled");
    EXPECT_EQ(TakeClicks(), 0U);
}

TEST_F(Button, FocusShowsAsItsStyleSays)
{
    for (const kFocusEnum style : {kNone, kDrawRect, kSetHover, kBoth}) {
        m_button.put_ShowFocus(style);
        const QImage unfocused = Render();
        m_host.setFocus();
        // Relies on the order of the styles: kSetHover and kBoth must be the two highest.
        EXPECT_EQ(Look(), style >= kSetHover ? "hover" : "static");
        // Nine pixels near the top left corner, where the focus rectangle runs and the picture
        // does not reach.
        EXPECT_EQ(Render().copy(3, 3, 9, 1) != unfocused.copy(3, 3, 9, 1),
                  style == kDrawRect || style == kBoth);
        m_edit.setFocus();
        EXPECT_TRUE(Render() == unfocused);
    }
}

TEST_F(Button, AnimatedClicksShowThePushAndMerge)
{
    m_button.DoClick(true);
    // Comes while the first push still shows, so the two end in a single click.
    m_button.DoClick(true);
    EXPECT_EQ(Look(), "pushed");
    EXPECT_EQ(TakeClicks(), 0U);
    ASSERT_TRUE(Eventually([&] { return Look() == "static"; }));
    EXPECT_EQ(TakeClicks(), 1U);

    // Called without an argument, the method clicks at once, with no push to wait for.
    m_button.Invoke(button_id::kDoClick, InvokeKind::Method, {}, nullptr);
    EXPECT_EQ(TakeClicks(), 1U);
}

TEST_F(Button, TheMnemonicClicks)
{
    // A doubled ampersand is a literal one, so "&&a&b" gives B, and a trailing one marks nothing.
    const std::pair<const char*, char16_t> captions[] = {
        {"Fish && Chips", 0}, {"&&a&b", u'B'}, {"End&", 0}, {"Sa&ve", u'V'}};
    for (const auto& caption : captions) {
        m_button.put_TextStatic(caption.first);
        EXPECT_EQ(m_button.Mnemonic(), caption.second) << caption.first;
    }
    // The loop's last caption, "Sa&ve", is still set. The key goes to the edit field, so the
    // mnemonic has to work from elsewhere in the form.
    QTest::keyClick(&m_edit, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(Eventually([&] { return TakeClicks() == 1; }));
}

TEST_F(Button, SinksHearOfAPutAndMayRefuseIt)
{
    m_host.Interface<IOleControl>().PropertySinks().Advise(m_sink);
    m_host.Interface<IOleControl>().AdviseSinks().Advise(m_sink);
    Put(m_button, button_id::kPictureSpacing, 9);
    EXPECT_THAT(m_sink.Take(), ElementsAre("edit 16", "changed 16", "data"));

    m_sink.m_allowEdits = false;
    // A refused put stops after the "edit" notice, returns kFalse and leaves the 9 in place.
    EXPECT_EQ(Put(m_button, button_id::kPictureSpacing, 1).code, kFalse);
    EXPECT_THAT(m_sink.Take(), ElementsAre("edit 16"));
    EXPECT_EQ(Get<int>(m_button, button_id::kPictureSpacing), 9);
}

TEST_F(Button, EdgeColorsFollowTheBackgroundOnlyInADesigner)
{
    const auto edges = [&] {
        return std::pair(Get<OleColor>(m_button, button_id::kShadowColor),
                         Get<OleColor>(m_button, button_id::kHighlightColor));
    };
    m_button.put_BackColor(0x0000FF);
    EXPECT_EQ(edges(), std::pair(kColorButtonShadow, kColorButtonHighlight));

    m_host.Interface<IOleControl>().SetAmbient({.backColor = 0xFF0000, .userMode = false});
    m_button.put_BackColor(0x0000FF);
    // Here the shadow takes 0xFF down to two thirds, 0xAA, and the highlight raises 0x00 half way
    // to white, 0x7F. InitNew() then derives both from the ambient blue in the same way.
    EXPECT_EQ(edges(), std::pair(0x0000AAU, 0x7F7FFFU));
    m_host.Interface<IOleControl>().InitNew();
    EXPECT_EQ(edges(), std::pair(0xAA0000U, 0xFF7F7FU));
}

TEST_F(Button, EachAppearanceHasItsEdges)
{
    m_button.put_BackColor(0xFFFFFF);
    m_button.put_HighlightColor(0x0000FF);
    m_button.put_ShadowColor(0x00FF00);
    m_button.put_BorderColor(0xFF0000);
    m_button.put_ShowStateAsFlat(true);
    m_button.put_ShowFocus(kNone);
    // The three outermost pixels of the top, then of the bottom: highlight, shadow, border, black or back.
    const auto edges = [&] {
        const std::map<QRgb, char> letters = {
            {kRed, 'H'}, {kGreen, 'S'}, {kBlue, 'B'}, {kBlack, 'K'}, {kWhite, '.'}};
        const QImage image = Render();
        std::string text;
        for (const int y : {0, 1, 2, 57, 58, 59})
            text += letters.at(image.pixel(60, y));
        return text;
    };
    // One row per appearance, in the order of their numbers, with the static, hover and pushed
    // edges. "H....S" is a highlight along the top and a shadow along the bottom; pushed, the two
    // change places. "HHHHHH" means that the face itself is filled.
    const char* const expected[][3] = {
        {"......", "HHHHHH", "SSSSSS"}, {"B....B", "BHHHHB", "BSSSSB"}, {"HS..HS", "HSHHHS", "HSSSHS"},
        {"SH..SH", "SHHHSH", "SHSSSH"}, {"H....S", "H....S", "S....H"}, {"H...SK", "H...SK", "SK...H"},
        {"BH..SB", "BH..SB", "S....H"}, {"BH.SKB", "BH.SKB", "SK...H"}, {"......", "HHHHHH", "SSSSSS"}};
    for (int appearance = 0; appearance < std::ssize(expected); ++appearance) {
        for (const DispId id :
             {button_id::kAppearanceStatic, button_id::kAppearanceHover, button_id::kAppearancePush})
            Put(m_button, id, appearance);
        EXPECT_EQ(edges(), expected[appearance][0]) << appearance;
        MoveTo(kOnButton);
        EXPECT_EQ(edges(), expected[appearance][1]) << appearance;
        QTest::mousePress(Window(), Qt::LeftButton, {}, kOnButton);
        EXPECT_EQ(edges(), expected[appearance][2]) << appearance;
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, kOnButton);
        MoveTo(kOnForm);
    }
}

TEST_F(Button, PictureAndCaptionStandAsAligned)
{
    // A stop glyph is a square of exact size, whatever fonts the machine has.
    m_button.put_TextStatic("<");
    // At 96 dots per inch 12.75 points are 17 pixels, and 0.6 of that, rounded, is the 10-pixel
    // square expected below.
    m_button.put_FontStatic({.face = "Webdings", .points = 12.75});
    m_button.put_TextStaticColor(0xFF0000);
    // Picture and caption are centred as one group. For kLeft it is 32 + 5 + 10 = 47 wide and
    // starts at (120 - 47) / 2 = 36, which puts the caption at 73; kRight swaps them, to 36 and
    // 51.
    const struct {
        kAlignmentEnum alignment;
        QPoint picture;
        QPoint caption;
    } cases[] = {{kLeft, {36, 14}, {73, 25}},
                 {kRight, {51, 14}, {36, 25}},
                 {kTop, {44, 7}, {55, 43}},
                 {kBottom, {44, 22}, {55, 6}}};
    for (const auto& test : cases) {
        m_button.put_PictureAlignment(test.alignment);
        EXPECT_EQ(BoundsOf(Render(), kRed), QRect(test.picture, QSize(32, 32))) << test.alignment;
        EXPECT_EQ(BoundsOf(Render(), kBlue), QRect(test.caption, QSize(10, 10))) << test.alignment;
    }
    // A picture drawn for a scaled screen keeps its place and size.
    m_button.put_PictureStatic(SolidPicture(32, kRed, 2));
    // The loop ended with kBottom, so this is the place from its last row.
    EXPECT_EQ(BoundsOf(Render(), kRed), QRect(QPoint(44, 22), QSize(32, 32)));

    m_button.put_PictureAlignment(kCenter);
    m_button.DoClick(true);
    // The blue found here is the push picture, 32 pixels wide and so centred at (44, 14); the push
    // moves it one pixel right and down. With the kBorder hover appearance it does not move.
    EXPECT_EQ(BoundsOf(Render(), kBlue).topLeft(), QPoint(45, 15));
    m_button.put_AppearanceHover(kBorder);
    EXPECT_EQ(BoundsOf(Render(), kBlue).topLeft(), QPoint(44, 14));
}

TEST_F(Button, AGlyphTakesTheSizeOfItsFontOnTheScreen)
{
    m_button.put_TextStatic("<");
    m_button.put_TextStaticColor(0xFF0000);
    m_button.put_PictureStatic({});
    for (const double points : {6.0, 8.25, 9.0, 10.5, 13.5, 17.25, 24.0}) {
        const FontDescription font = {.face = "Webdings", .points = points};
        m_button.put_FontStatic(font);
        // Measured from the font actually chosen, not from the points asked for: 12 pixels give
        // 7.2 and so a side of 7.
        const int side = qRound(QFontInfo(ToQFont(font)).pixelSize() * 0.6);
        EXPECT_EQ(BoundsOf(Render(), kBlue).size(), QSize(side, side)) << points;
    }
}

TEST_F(Button, ACaptionLooksAsThePainterDrawsIt)
{
    m_button.put_PictureStatic({});
    m_button.put_AppearanceStatic(kFlat);
    m_button.put_TextStaticColor(0);
    m_button.put_FontStatic({});
    for (const char* caption :
         {"Org Search", "P - S - A", "Sa&ve && Load", "\u539f\u70b9\u691c\u51fa", "x&", "a\tb"}) {
        m_button.put_TextStatic(caption);
        const QImage shown = Render();
        QImage expected = shown;
        // A flat button has no edge, so its corner pixel is plain background.
        expected.fill(shown.pixel(0, 0));
        const QString text = QString::fromUtf8(caption);
        const QSize size = QFontMetrics(m_form.font()).size(Qt::TextShowMnemonic, text);
        QPainter painter(&expected);
        painter.setFont(m_form.font());
        painter.drawText(QRect(QPoint((120 - size.width()) / 2, (60 - size.height()) / 2), size),
                         Qt::TextShowMnemonic | Qt::TextDontClip | Qt::AlignHCenter, text);
        painter.end();
        EXPECT_EQ(shown, expected) << caption;
    }
}

TEST_F(Button, ItsSizeFollowsItsCaptionsAndFonts)
{
    const auto width = [&] { return m_host.sizeHint().width(); };
    const int first = width();
    // The hover caption is not showing, yet the size must already allow for it, or the button
    // would not fit its text once hovered.
    m_button.put_TextHover("A caption much longer than the others");
    const int longer = width();
    EXPECT_GT(longer, first);
    m_button.put_FontHover({.face = "DejaVu Sans", .points = 20});
    EXPECT_GT(width(), longer);
    m_button.put_TextHover("Hover");
    m_button.put_FontHover({});
    m_button.put_FontStatic({});
    const int formFont = width();
    QFont larger = m_form.font();
    // Neither font is set on the button any more, so a larger form font has to widen it.
    larger.setPointSizeF(larger.pointSizeF() * 3);
    m_form.setFont(larger);
    EXPECT_GT(width(), formFont);
}

TEST_F(Button, ThePropertyPageShowsTheFirstButtonAndWritesToAll)
{
    std::shared_ptr<IPropertyPage> page;
    ASSERT_TRUE(IsOk(CreateInstance("Brevin.kButtonPropPage", page)));
    const CControlHost chart(CLSID_Dig);
    m_button.put_TextHover("Over");
    // The chart is no button; standing between the two, it must not keep the page from reaching
    // the second.
    page->SetObjects({m_host.Control(), chart.Control(), m_other.Control()});
    int notices = 0;
    page->SetPageSite([&] { ++notices; });
    auto& widget = dynamic_cast<QWidget&>(*page);
    widget.show();

    widget.findChild<QLineEdit*>("pictureSpacing")->setText("12");
    widget.findChild<QComboBox*>("appearancePush")->setCurrentIndex(kBorder);
    page->Apply();
    widget.findChild<QLineEdit*>("pictureSpacing")->setText("wide");
    page->Apply();

    // Two edits before the first Apply() make one notice, and "wide", which is no number, adds
    // none and leaves the 12 alone.
    EXPECT_EQ(notices, 1);
    for (const CControlHost* host : {&m_host, &m_other}) {
        EXPECT_EQ(Get<int>(*host->Control(), button_id::kPictureSpacing), 12);
        EXPECT_EQ(Get<int>(*host->Control(), button_id::kAppearancePush), kBorder);
        // This field was not edited on the page, so Apply() writes every value shown, and the
        // first button's caption reaches the other.
        EXPECT_EQ(Get<std::string>(*host->Control(), button_id::kTextHover), "Over");
    }
}

TEST_F(Button, TheAboutBoxClosesByItsOwnButton)
{
    QString title;
    // Queued before the call, because Invoke() does not return until the modal box is closed. The
    // title is read ahead of the click that closes it.
    QTimer::singleShot(0, &m_form, [&] {
        QWidget* box = QApplication::activeModalWidget();
        title = box->windowTitle();
        QTest::mouseClick(box->findChild<QWidget*>("ok"), Qt::LeftButton);
    });
    EXPECT_TRUE(IsOk(m_button.Invoke(DISPID_ABOUTBOX, InvokeKind::Method, {}, nullptr)));
    EXPECT_EQ(title.toStdString(), "About Brevin");
}

} // namespace
} // namespace zenthra
