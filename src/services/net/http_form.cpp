/*
 * Joins name and value pairs with "&"; only values are encoded, so names must already be
 * form-safe.
 */
#include "http_form.h"

#include <QUrl>

namespace services {

QByteArray formBody(std::initializer_list<std::pair<const char*, QString>> fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += name;
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}

}  // namespace services
