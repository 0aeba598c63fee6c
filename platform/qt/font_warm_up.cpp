/*
 * Lists the font families on a second thread and drops the result, because the listing itself
 * makes Qt load its font database.
 */
#include "platform/qt/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace zenthra {

CFontWarmUp::CFontWarmUp() : m_reader([] { QFontDatabase::families(); }) {}

} // namespace zenthra
