#include "setup_tool/shell/frame/password_hash.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace zenthra {
namespace {

CText Digest(std::string_view password, const CText& salt)
{
    constexpr int kIterations = 10000;
    constexpr int kKeyBytes = 32;
    const std::string key = DeriveKeyPbkdf2Sha256(password, salt.CStr(), kIterations, kKeyBytes);
    return QByteArray::fromStdString(key).toHex().toStdString();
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

std::string DeriveKeyPbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                                  int keyBytes)
{
    // Each block of the key is the exclusive or of a chain of HMACs keyed with the password: the first of the
    // salt and the block's number, counted from 1 and written big-endian, each further one of the one before.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256,
                                   QByteArray(password.data(), std::ssize(password)));
    std::string key;
    for (quint32 block = 1; std::ssize(key) < keyBytes; ++block) {
        const char number[] = {static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                               static_cast<char>(block >> 8), static_cast<char>(block)};
        mac.reset();
        mac.addData(salt.data(), std::ssize(salt));
        mac.addData(number, std::ssize(number));
        QByteArray link = mac.result();
        QByteArray sum = link;
        for (int round = 1; round < iterations; ++round) {
            mac.reset();
            mac.addData(link);
            link = mac.result();
            for (qsizetype i = 0; i < sum.size(); ++i)
                sum[i] = static_cast<char>(sum[i] ^ link[i]);
        }
        key.append(sum.constData(), std::min<std::size_t>(sum.size(), keyBytes - key.size()));
    }
    return key;
}

} // namespace zenthra
