#pragma once
// The one road by which the program opens an address it did not make itself (a link of the
// maker's news, an update's detail page, the publisher's web site and e-mail): only the schemes
// the caller allows are handed to the desktop, anything else is refused and logged. The opener
// itself is replaceable, so that tests see what would have been opened.
//
//   OuvrirURLAutorisee(QUrl(lien), SchemasWeb());                 // http and https only
//   HookOuvreurURL() = [&](const QUrl& u) { vus << u; return true; };   // a test
//
// Threads: the user-interface thread only.

#include <QStringList>
#include <QUrl>

#include <functional>

namespace orv {

using TOuvreurURL = std::function<bool(const QUrl&)>;

// The opener in force; empty means the desktop's (QDesktopServices).
TOuvreurURL& HookOuvreurURL();

// "http" and "https".
const QStringList& SchemasWeb();
// "http", "https" and "mailto".
const QStringList& SchemasWebEtMail();

// True when the address is valid, its scheme (case ignored) is one of ASchemas and it was
// handed to the opener, which accepted it.
bool OuvrirURLAutorisee(const QUrl& AUrl, const QStringList& ASchemas);

} // namespace orv
