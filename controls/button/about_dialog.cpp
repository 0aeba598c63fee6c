/*
 * Builds a dialog around one hosted button, dresses that button with texts, fonts, pictures and
 * colours, and listens for its click. The constructor subscribes the dialog to the button's
 * events; a click or the destructor, whichever comes first, ends the subscription through
 * Disconnect().
 */
#include "controls/button/about_dialog.h"

#include "controls/common/drawing.h"
#include "platform/qt/control_host.h"
#include "platform/qt/named.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPainter>

namespace zenthra {
namespace {

/// 32 by 32 pixels of the screen, drawn finer for a scaled one.
Picture CheckMarkPicture()
{
    constexpr int kFineness = 4;
    QImage image(32 * kFineness, 32 * kFineness, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // PNG stores the dots per metre, from which DecodePicture() derives a pixel ratio of 4: the
    // 128 by 128 pixels are then shown as 32 by 32.
    image.setDotsPerMeterX(kScreenDotsPerMeter * kFineness);
    image.setDotsPerMeterY(kScreenDotsPerMeter * kFineness);
    QPainter painter(&image);
    painter.scale(kFineness, kFineness);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 139, 87));
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({{9, 17}, {14, 22}, {23, 11}}));
    // Painting must have ended before the image is saved.
    painter.end();

    QBuffer file;
    image.save(&file, "PNG");
    return {file.data().begin(), file.data().end()};
}

void DressOkButton(IkButton& button)
{
    for (const auto put : {&IkButton::put_TextStatic, &IkButton::put_TextHover, &IkButton::put_TextPush})
        (button.*put)("Ok");
    for (const auto put : {&IkButton::put_FontStatic, &IkButton::put_FontHover, &IkButton::put_FontPush})
        (button.*put)({.face = "MS Sans Serif", .points = 8.25});
    for (const auto put :
         {&IkButton::put_PictureStatic, &IkButton::put_PictureHover, &IkButton::put_PicturePush})
        (button.*put)(CheckMarkPicture());
    button.put_PictureAlignment(kTop);
    button.put_ShowFocus(kNone);
    button.put_AppearanceStatic(kFlat);
    button.put_AppearanceHover(k3dLow);
    button.put_AppearancePush(kBorder);
    button.put_TextStaticColor(0x000000);
    button.put_TextHoverColor(0xFF0000);
    button.put_TextPushColor(0xFFFFFF);
}

} // namespace

CkButtonAboutDlg::CkButtonAboutDlg()
{
    setWindowTitle("About Brevin");
    resize(400, 141);

    auto* ok = Named<CControlHost>("ok", CLSID_kButton);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(ok, 0, Qt::AlignTop | Qt::AlignRight);
    // Without a created control there is no interface to ask for. m_ok then stays null, and the
    // box can still be closed by its frame.
    if (ok->IsCreated()) {
        m_ok = &ok->Interface<IkButton>();
        DressOkButton(*m_ok);
        m_ok->ClickSinks().Advise(*this);
    }
}

// The box may also be closed by its frame, and its button may outlive it.
CkButtonAboutDlg::~CkButtonAboutDlg()
{
    // Has to happen here, while the events base still exists: the host widget, a child through the
    // layout, is deleted later by the QWidget destructor.
    Disconnect();
}

void CkButtonAboutDlg::Click()
{
    Disconnect();
    accept();
}

// May be called repeatedly. m_ok is cleared before Unadvise() runs, so the destructor finds
// nothing left to do after a click.
void CkButtonAboutDlg::Disconnect()
{
    if (m_ok)
        std::exchange(m_ok, nullptr)->ClickSinks().Unadvise(*this);
}

} // namespace zenthra
