#pragma once
// What the news cache holds, read whole each time it is used: the style sheet, the messages and
// the menu entries of the last answer, and per login the messages already marked as read. Items
// and entries without their required data are skipped; the target and "licence" rules decide
// what a user of this program sees.
//
//   TContenuInfosDynamiques c;
//   c.Charger(docCache);
//   QStringList pris;
//   QString html = c.HTML(cibles, {}, nullptr, pris);
//
// Threads: one thread at a time.

#include "data/utilisateurs/InfosDynamiques.h"

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

// The targets named in a comma-separated list ("tous", "prof", "admin", "zir", "consultant",
// "autre", case ignored); unknown words are ignored.
TypeEnsCibleInfosDyn LireCiblesInfosDyn(const QString& AListe);
// Whether an item with that "licence" list is for this program: no list, no known word, or
// "normal" or "tous" among them.
bool LicencePourCeProgramme(const QString& AListe);

struct TMessageRSS
{
    QString Guid;
    TypeEnsCibleInfosDyn Cibles = 0;
    QString Licence;
    QString HTML;
    int32_t Priorite = 0;
    QString Categorie;
};

struct TMenuRSS
{
    TypeEnsCibleInfosDyn Cibles = 0;
    QString Licence;
    QString Caption;
    QString URL;
    bool AvecSousMenus = false;
    std::vector<TMenuRSS> Menus;
};

// Whether an element of those targets and licence is shown to a user of ACibles.
bool PourCibles(TypeEnsCibleInfosDyn AElement, const QString& ALicence, TypeEnsCibleInfosDyn ACibles);
// Whether an entry matches; an entry with sub-menus matches when one of them does.
bool MenuCorrespond(const TMenuRSS& AMenu, TypeEnsCibleInfosDyn ACibles);

class TContenuInfosDynamiques
{
public:
    // Reads the cache document (root "cache_infosdyn"); false when it is not one.
    bool Charger(const QDomDocument& ACache);

    // The messages' HTML for ACibles, priorities in APriorites (any when empty), not in ALus (when
    // given), each after "<BR><BR><HR>" but the first; AGuids receives the identifiers taken.
    QString HTML(TypeEnsCibleInfosDyn ACibles, const QSet<int32_t>& APriorites, const QStringList* ALus,
                 QStringList& AGuids) const;
    // The read list of a login (hexadecimal text, case ignored); nullptr when it has none.
    const QStringList* Lus(const QString& ALoginHexa) const;

    QString StyleVersion;
    QString StyleHTML;
    std::vector<TMessageRSS> Messages;
    std::vector<TMenuRSS> Menus;

private:
    QHash<QString, QStringList> FLus;
};

} // namespace orv
