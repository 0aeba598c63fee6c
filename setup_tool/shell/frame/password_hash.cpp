#include "setup_tool/shell/frame/password_hash.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace zenthra {
namespace {

CText Digest(std::string_view password, const CText& salt)
{
    constexpr int kIterations = 10000;
    constexpr int kKeyBytes = 32;
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              QByteArray::fromStdString(std::string(password)), salt.CStr(),
                                              kIterations, kKeyBytes)
        .toHex()
        .toStdString();
}

} // namespace

CText HashPassword(std::string_view password)
{
    QRandomGenerator& random = *QRandomGenerator::system();
    const CText salt = FormatText("%016llx%016llx", random.generate64(), random.generate64());
    return salt + ':' + Digest(password, salt);
}

bool MatchesPasswordHash(std::string_view password, CText hash)
{
    const CText salt = hash.SplitAt(':');
    return !hash.IsEmpty() && hash == Digest(password, salt);
}

} // namespace zenthra
