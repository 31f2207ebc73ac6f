/*
 * Answers registry reads on a machine without a registry: only the system information key and its
 * PATH value are known, and every other key or value reports not found. registry() gives this
 * version unless set_registry installed a replacement, which it does not own.
 */
#include "platform/registry.h"

#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

const QString info_key = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString info_path_value = QStringLiteral("PATH");

// The system information program is whichever of the known ones is on the
// program search path; the folder entry has nothing to say here.
class MachineRegistry final : public Registry {
public:
    long open_key(std::uint32_t root, const QString& key, std::uint32_t, quintptr& handle) override
    {
        handle = 0;
        // Root and key must both match, the key without regard to case; the only handle given out
        // is 1.
        if (root != HKEY_LOCAL_MACHINE || key.compare(info_key, Qt::CaseInsensitive) != 0) return registry_not_found;
        handle = info_handle;
        return registry_ok;
    }

    long query_value(quintptr handle, const QString& name, std::uint32_t& type, QByteArray& data,
                     std::uint32_t& size) override
    {
        if (handle != info_handle || name.compare(info_path_value, Qt::CaseInsensitive) != 0)
            return registry_not_found;
        QString found;
        // The first program in preference order found on the search path wins.
        for (const QString& program : system_information_programs) {
            found = QStandardPaths::findExecutable(program);
            if (!found.isEmpty()) break;
        }
        if (found.isEmpty()) return registry_not_found;
        const QByteArray text = found.toLocal8Bit() + '\0';
        // Too small a buffer returns more_data and leaves type, data and size untouched; size
        // counts the trailing NUL.
        if (static_cast<std::uint32_t>(text.size()) > size) return registry_more_data;
        type = REG_SZ;
        data = text;
        size = static_cast<std::uint32_t>(text.size());
        return registry_ok;
    }

    void close_key(quintptr) override {}

private:
    static constexpr quintptr info_handle = 1;
};

Registry* replacement = nullptr;

}  // namespace

Registry& registry()
{
    static MachineRegistry machine;
    return replacement ? *replacement : machine;
}

void set_registry(Registry* r) { replacement = r; }

}  // namespace platform
