/*
 * Rewrites the dictionary's texts with the custom words, one text at a time.
 * AppliquerModificationTraduction loads the module, captures the keys, then passes each text
 * through AppliquerPersonnalisations, which applies the customisations one after the other and
 * strips the tags at the end. The matching is done by RemplacerMotsEntiersPar, and AdapterCasse
 * gives the custom word the case of what it replaces. The tag is part of the key, so it has to
 * stay in the text until the last customisation has been tried.
 */
#include "screens/parametres/traduction/ModificationTraductionOV.h"

#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"

namespace orv {

namespace {

// Upper case letter by letter, so that positions in the copy are those of the text (a full
// case mapping would turn "ß" into two letters).
QString MajusculesAlignees(const QString& ATexte)
{
    QString resultat = ATexte;
    for (QChar& c : resultat)
        c = c.toUpper();
    return resultat;
}

QString MinusculesAlignees(const QString& ATexte)
{
    QString resultat = ATexte;
    for (QChar& c : resultat)
        c = c.toLower();
    return resultat;
}

// Every whole-word occurrence of the key (compared without regard to case) replaced by what
// ARemplacer makes of it. The separator tests look only inside the remainder of the text, so
// an occurrence right after the previous one counts as starting the text.
QString RemplacerMotsEntiersPar(const QString& ATexte, const QString& AClef,
                                const std::function<QString(const QString&)>& ARemplacer)
{
    // An empty key would be found everywhere with length 0, and the loop would never advance.
    if (AClef.isEmpty())
        return ATexte;
    const QString clefMaj = MajusculesAlignees(AClef);
    const QString texteMaj = MajusculesAlignees(ATexte);
    const qsizetype longueur = AClef.size();
    QString resultat;
    resultat.reserve(ATexte.size() + 16);
    qsizetype debut = 0;
    while (debut < ATexte.size()) {
        // The search runs on the upper-case copy, but the pieces are cut from ATexte at the same
        // positions.
        const qsizetype p = texteMaj.indexOf(clefMaj, debut);
        if (p < 0) {
            resultat += QStringView(ATexte).mid(debut);
            break;
        }
        resultat += QStringView(ATexte).mid(debut, p - debut);
        const qsizetype e = p + longueur;
        // In "$R§enseignant$R§enseignant" the first occurrence ends at 13, before a "$", and is
        // kept. The second has p = debut = 13 and ends the text, so it counts as a whole word.
        const bool premier = p == debut;
        const bool dernier = e >= ATexte.size();
        const bool avantSeparateur = !premier && TModificationTraductionOV::EstSeparateur(texteMaj[p - 1]);
        const bool apresSeparateur = !dernier && TModificationTraductionOV::EstSeparateur(texteMaj[e]);
        // Amounts to: a start or separator before, and an end or separator after.
        const bool motEntier = (premier && (apresSeparateur || dernier)) || (dernier && avantSeparateur)
                               || (avantSeparateur && apresSeparateur);
        const QString occurrence = ATexte.mid(p, longueur);
        resultat += motEntier ? ARemplacer(occurrence) : occurrence;
        // Resumes after the occurrence, replaced or not, so inserted text is never searched again
        // in this pass.
        debut = e;
    }
    return resultat;
}

// The callers' work captures locals by reference, so AvecAttente has to run it before returning.
void Executer(const TContexteModificationTraduction& AContexte, const QString& ALegende,
              const std::function<void()>& ATravail)
{
    if (AContexte.AvecAttente)
        AContexte.AvecAttente(ALegende, ATravail);
    else
        ATravail();
}

} // namespace

bool TModificationTraductionOV::EstSeparateur(QChar ACaractere)
{
    switch (ACaractere.unicode()) {
    case u' ':
    case u'!':
    case u'"':
    case u'\'':
    case u'(':
    case u')':
    case u',':
    case u'.':
    case u':':
    case u';':
    case u'?':
        return true;
    default:
        return false;
    }
}

QString TModificationTraductionOV::AdapterCasse(const QString& AOccurrence, const QString& ARemplacement)
{
    // Tested first, so an occurrence without any letter takes the upper case. "$R§enseignant" is
    // neither all upper nor all lower, because of the "R" in its tag, and ends in the capitalised
    // form below: "Professeur".
    if (AOccurrence == MajusculesAlignees(AOccurrence))
        return MajusculesAlignees(ARemplacement);
    if (AOccurrence == MinusculesAlignees(AOccurrence))
        return MinusculesAlignees(ARemplacement);
    // The first letter is capitalised, after an opening bracket at the very start.
    const qsizetype crochet = ARemplacement.indexOf(QLatin1Char('['));
    // "[professeur]" has its bracket at 0, so tete = 2 and "[P" is raised; " [pro]" gives 3; "ab
    // [pro]", with its bracket at 3, gives 1. What follows is lowered, capitals of the custom word
    // included.
    const qsizetype tete = (crochet >= 0 && crochet <= 1 ? crochet + 1 : 0) + 1;
    return MajusculesAlignees(ARemplacement.left(tete)) + MinusculesAlignees(ARemplacement.mid(tete));
}

QString TModificationTraductionOV::RemplacerMotsEntiers(const QString& ATexte, const QString& AClef,
                                                         const QString& ARemplacement)
{
    return RemplacerMotsEntiersPar(ATexte, AClef,
                                   [&ARemplacement](const QString& AOccurrence) {
                                       return AdapterCasse(AOccurrence, ARemplacement);
                                   });
}

void TModificationTraductionOV::AppliquerTraductionAuTexte(const QString& AClef, const QString& ATraduction,
                                                          bool AAvecRemplacement, QString& ATexte)
{
    if (AClef.isEmpty() || !ATexte.contains(AClef, Qt::CaseInsensitive))
        return;
    // A text made of the key alone takes the custom word without brackets, in both modes; blanks
    // around it are kept.
    if (ATexte.trimmed().compare(AClef.trimmed(), Qt::CaseInsensitive) == 0) {
        ATexte = RemplacerMotsEntiers(ATexte, AClef, ATraduction);
        return;
    }
    const QString crochets = QLatin1Char('[') + ATraduction + QLatin1Char(']');
    if (AAvecRemplacement) {
        ATexte = RemplacerMotsEntiers(ATexte, AClef, crochets);
        return;
    }
    // Completion: the word stays as written, its tag included, so that the tag removal that
    // follows finds it; the custom word after it takes the case the whole replacement would.
    const QString complet = AClef + QStringLiteral(" ") + crochets;
    // The cased string begins with the key, so cutting AClef.size() characters leaves "
    // [professeur]" to append to the untouched occurrence.
    ATexte = RemplacerMotsEntiersPar(ATexte, AClef, [&](const QString& AOccurrence) {
        return AOccurrence + AdapterCasse(AOccurrence, complet).mid(AClef.size());
    });
}

void TModificationTraductionOV::EnleverTags(QString& ATexte)
{
    if (ATexte.contains(Tag))
        ATexte.remove(Tag);
}

void TModificationTraductionOV::AppliquerPersonnalisations(const TPersonnalisationsLibelles& APersonnalisations,
                                                          QString& ATexte)
{
    // Each customisation works on the result of the previous one, so a custom word holding a later
    // key would be replaced in turn.
    for (const auto& [clef, traduction] : APersonnalisations.Traductions)
        AppliquerTraductionAuTexte(clef, traduction, APersonnalisations.AvecRemplacement, ATexte);
    EnleverTags(ATexte);
}

void TModificationTraductionOV::EnleverTousLesTags(const TContexteModificationTraduction& AContexte)
{
    // Neither reloads the module nor refreshes the interface: only AvecAttente is used from the
    // context.
    Executer(AContexte, Txt_(u"EcrModificationTraductionTraitement"),
             [] { ModifierToutesLesTraductions([](QString& ATexte) { EnleverTags(ATexte); }); });
}

bool TModificationTraductionOV::AppliquerModificationTraduction(const TContexteModificationTraduction& AContexte)
{
    bool charge = false;
    Executer(AContexte, Txt_(u"EcrModificationTraductionChargement"), [&] {
        // An empty ChargerModule counts as a failed load.
        charge = AContexte.ChargerModule && AContexte.ChargerModule();
        if (!charge)
            return;
        // Has to come before the rewriting, which turns a text equal to a key into the custom
        // word.
        if (AContexte.Libelles)
            AContexte.Libelles->Capturer();
        // Without customisations the pass below still runs, and only strips the tags.
        const TPersonnalisationsLibelles personnalisations =
            AContexte.Personnalisations ? AContexte.Personnalisations() : TPersonnalisationsLibelles();
        ModifierToutesLesTraductions(
            [&personnalisations](QString& ATexte) { AppliquerPersonnalisations(personnalisations, ATexte); });
        if (AContexte.RafraichirInterface)
            AContexte.RafraichirInterface();
    });
    return charge;
}

} // namespace orv
