/*
 * Turns the cache's XML into messages, menu entries and read lists, then picks out what one user
 * is to see. Charger fills the object in one pass and drops incomplete elements there, so the
 * later filters can count on the required fields. HTML and MenuCorrespond both rest on PourCibles,
 * which joins the target test and the licence test. Target and licence lists are split by the same
 * helper, so case, surrounding spaces and empty parts count in neither.
 */
#include "app/infosdyn/ContenuInfosDynamiques.h"

#include "app/infosdyn/CheminXml.h"

namespace orv {

namespace {

// " Prof, ,ADMIN" gives "prof" and "admin": the split drops parts with no character at all, the
// test after trimming drops those made of spaces.
QStringList Mots(const QString& AListe)
{
    QStringList mots;
    for (const QString& m : AListe.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString t = m.trimmed().toLower(); !t.isEmpty())
            mots << t;
    return mots;
}

// The licence words this program knows; an item whose list names none of them is for everyone.
const QStringList& MotsLicence()
{
    static const QStringList mots{QStringLiteral("normal"), QStringLiteral("tous"), QStringLiteral("demo"),
                                  QStringLiteral("vs"), QStringLiteral("evaluation")};
    return mots;
}

// The six low bits set. It replaces a menu's target list that is empty or names no known word, so
// that the entry stays visible instead of matching nobody.
constexpr TypeEnsCibleInfosDyn ToutesCibles = 0x3F;

// Fills AResultat from one "menu" element and calls itself for the sub-menus. On false the caller
// drops the entry, whatever was already written into it.
bool LireMenu(const QDomElement& AMenu, TMenuRSS& AResultat)
{
    AResultat.Caption = TexteEnfant(AMenu, QStringLiteral("title"));
    if (AResultat.Caption.isEmpty())
        return false;
    const QDomElement sous = AMenu.firstChildElement(QStringLiteral("menus"));
    // A "menus" child, even an empty one, makes the entry a parent: its own link, target and
    // licence are not read. A parent left without a valid child is kept, but MenuCorrespond never
    // matches it.
    if (!sous.isNull()) {
        AResultat.AvecSousMenus = true;
        AResultat.Cibles = ToutesCibles;
        for (QDomElement e = sous.firstChildElement(QStringLiteral("menu")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("menu"))) {
            TMenuRSS m;
            if (LireMenu(e, m))
                AResultat.Menus.push_back(std::move(m));
        }
        return true;
    }
    AResultat.URL = TexteEnfant(AMenu, QStringLiteral("link")).trimmed();
    if (AResultat.URL.isEmpty())
        return false;
    AResultat.Cibles = LireCiblesInfosDyn(TexteEnfant(AMenu, QStringLiteral("target")));
    if (AResultat.Cibles == 0)
        AResultat.Cibles = ToutesCibles;
    AResultat.Licence = TexteEnfant(AMenu, QStringLiteral("licence"));
    return true;
}

} // namespace

// Joins the bits of the known words: "prof,xyz,admin" gives the professor and administrator bits.
// The result is 0 when no word is known, which Charger takes as a reason to drop a message and
// LireMenu as "everyone".
TypeEnsCibleInfosDyn LireCiblesInfosDyn(const QString& AListe)
{
    static const QHash<QString, TypeCibleInfosDyn> mots{
        {QStringLiteral("tous"), TypeCibleInfosDyn::CID_Tous},
        {QStringLiteral("prof"), TypeCibleInfosDyn::CID_Professeur},
        {QStringLiteral("admin"), TypeCibleInfosDyn::CID_Administrateur},
        {QStringLiteral("zir"), TypeCibleInfosDyn::CID_ZIR},
        {QStringLiteral("consultant"), TypeCibleInfosDyn::CID_Consultant},
        {QStringLiteral("autre"), TypeCibleInfosDyn::CID_Autre}};
    TypeEnsCibleInfosDyn cibles = 0;
    for (const QString& m : Mots(AListe))
        if (auto it = mots.constFind(m); it != mots.cend())
            cibles |= CibleInfosDyn(*it);
    return cibles;
}

// Worked cases: "demo,vs" is refused (known words, neither of the two accepted), "demo,tous" is
// accepted, and "xyz" is accepted because no word in it is known.
bool LicencePourCeProgramme(const QString& AListe)
{
    const QStringList mots = Mots(AListe);
    bool connu = false;
    for (const QString& m : mots)
        connu = connu || MotsLicence().contains(m);
    return !connu || mots.contains(QStringLiteral("normal")) || mots.contains(QStringLiteral("tous"));
}

bool PourCibles(TypeEnsCibleInfosDyn AElement, const QString& ALicence, TypeEnsCibleInfosDyn ACibles)
{
    // The "tous" bit is added to the user's own targets, so an element aimed at "tous" matches
    // whoever asks, even with ACibles at 0.
    const TypeEnsCibleInfosDyn demandees = ACibles | CibleInfosDyn(TypeCibleInfosDyn::CID_Tous);
    return (AElement & demandees) != 0 && LicencePourCeProgramme(ALicence);
}

bool MenuCorrespond(const TMenuRSS& AMenu, TypeEnsCibleInfosDyn ACibles)
{
    if (!AMenu.AvecSousMenus)
        return PourCibles(AMenu.Cibles, AMenu.Licence, ACibles);
    for (const TMenuRSS& m : AMenu.Menus)
        if (MenuCorrespond(m, ACibles))
            return true;
    return false;
}

// Starts from an empty object, so a second call does not pile up on the first and a refused
// document leaves nothing of the earlier content.
bool TContenuInfosDynamiques::Charger(const QDomDocument& ACache)
{
    *this = TContenuInfosDynamiques();
    if (ACache.documentElement().tagName() != QLatin1String("cache_infosdyn"))
        return false;
    const QDomNode style = SelectionnerNoeud(ACache, QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style"));
    if (!style.isNull()) {
        StyleVersion = style.toElement().attribute(QStringLiteral("version"));
        StyleHTML = style.toElement().text();
    }
    for (const QDomNode& n : SelectionnerNoeuds(ACache, QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/item"))) {
        TMessageRSS m;
        m.Guid = TexteEnfant(n, QStringLiteral("guid")).trimmed();
        m.HTML = TexteEnfant(n, QStringLiteral("description"));
        m.Cibles = LireCiblesInfosDyn(TexteEnfant(n, QStringLiteral("target")));
        // Without an identifier, a text or a known target the message cannot be shown right.
        if (m.Guid.isEmpty() || m.HTML.isEmpty() || m.Cibles == 0)
            continue;
        m.Categorie = TexteEnfant(n, QStringLiteral("category"));
        m.Priorite = EntierEnfant(n, QStringLiteral("priority"), 0);
        m.Licence = TexteEnfant(n, QStringLiteral("licence"));
        Messages.push_back(std::move(m));
    }
    for (const QDomNode& n : SelectionnerNoeuds(ACache, QStringLiteral("/cache_infosdyn/InfosDynamiques/menus/menu"))) {
        TMenuRSS m;
        if (LireMenu(n.toElement(), m))
            Menus.push_back(std::move(m));
    }
    for (const QDomNode& n : SelectionnerNoeuds(ACache, QStringLiteral("/cache_infosdyn/users/user"))) {
        const QString login = n.toElement().attribute(QStringLiteral("login")).toUpper();
        QStringList lus;
        for (const QDomNode& g : SelectionnerNoeuds(n, QStringLiteral("item_guid")))
            if (const QString t = g.toElement().text().trimmed(); !t.isEmpty())
                lus << t;
        // Several "user" elements with the same login are merged into one list. The key is in
        // upper case, as Lus expects.
        if (!login.isEmpty() && !lus.isEmpty())
            FLus[login] += lus;
    }
    return true;
}

// The pointer leads into FLus: it holds only while this object lives and is not loaded again.
const QStringList* TContenuInfosDynamiques::Lus(const QString& ALoginHexa) const
{
    auto it = FLus.constFind(ALoginHexa.toUpper());
    return it == FLus.cend() ? nullptr : &*it;
}

// Keeps the order of Messages. With A, B and C eligible and B in ALus, the result is A, the
// separator, C, and AGuids holds the identifiers of A and C, so the caller can mark as read just
// what was taken.
QString TContenuInfosDynamiques::HTML(TypeEnsCibleInfosDyn ACibles, const QSet<int32_t>& APriorites,
                                      const QStringList* ALus, QStringList& AGuids) const
{
    QString html;
    AGuids.clear();
    for (const TMessageRSS& m : Messages) {
        if (!PourCibles(m.Cibles, m.Licence, ACibles))
            continue;
        if (!APriorites.isEmpty() && !APriorites.contains(m.Priorite))
            continue;
        if (ALus && ALus->contains(m.Guid))
            continue;
        if (!AGuids.isEmpty())
            html += QStringLiteral("<BR><BR><HR>");
        html += m.HTML;
        AGuids << m.Guid;
    }
    return html;
}

} // namespace orv
