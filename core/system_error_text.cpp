/*
 * Maps an errno value to a short Czech phrase through one switch, without any state. The value
 * must be saved right after the failed call, since later library calls may change errno.
 */
#include "core/system_error_text.h"

#include <cerrno>
#include <cstring>

namespace termiva {

std::string systemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return "na disku není místo";
    case EDQUOT:
        return "vyčerpána kvóta disku";
    case EROFS:
        return "disk je jen pro čtení";
    case EACCES:
    case EPERM:
        return "chybí oprávnění k zápisu";
    case ENOENT:
        return "složka neexistuje";
    case ENOTDIR:
        return "část cesty není složka";
    case EISDIR:
        return "je to složka";
    case ENAMETOOLONG:
        return "název je příliš dlouhý";
    case EFBIG:
        return "soubor by byl příliš velký";
    case EIO:
        return "chyba vstupu a výstupu zařízení";
    case EPIPE:
        return "druhá strana roury už nečte";
    case ENXIO:
        return "zařízení není připojeno";
    case ETXTBSY:
        return "soubor právě používá jiný program";
    case ELOOP:
        return "příliš mnoho symbolických odkazů";
    case EMFILE:
    case ENFILE:
        return "příliš mnoho otevřených souborů";
    case EBADF:
        return "soubor není otevřený (zavřený popisovač)";
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so it is covered here, and a case label
    // of its own would not compile there.
    case EAGAIN:
        return "zařízení teď data nepřijímá";
    case ENOTCONN:
    case ECONNRESET:
        return "spojení je přerušené";
    case ENODEV:
        return "zařízení neexistuje";
    case EINVAL:
        return "systém zápis odmítl jako neplatný";
    // Zero means that no error was recorded. The default branch would quote the system's text for
    // success.
    case 0:
        return "neznámá chyba";
    // strerror may reuse its buffer on a later call, so its text is copied into the returned
    // string at once.
    default:
        // The system's own words for a cause rare enough to have no Czech ones.
        return "systémová chyba " + std::to_string(errorNumber) + " (" + std::strerror(errorNumber) + ")";
    }
}

}  // namespace termiva
