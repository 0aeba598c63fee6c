#pragma once

#include <unistd.h>

namespace zenthra {

/// Closes a file or socket at the end of its scope. A negative descriptor is one that failed to open.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    ~CFileDescriptor()
    {
        if (IsOpen())
            ::close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace zenthra
