#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string_view>

namespace zenthra {

/// One of the program's pictures, by its file name; null when the file is missing.
QPixmap LoadPicture(std::string_view name);

/// Shows a picture file, scaled to fit. A missing file leaves the area blank.
class CIndicator1 : public QWidget {
public:
    explicit CIndicator1(QSize size);

    void SetImage(std::string_view name);

    /// Makes the picture a link, under a hand cursor.
    void SetClickHandler(std::function<void()> handler);

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QPixmap m_picture;
    std::function<void()> m_onClick;
};

} // namespace zenthra
