/*
 * Keeps one table of translated texts for the process and answers lookups by text key or by
 * resource identifier and module. The first lookup builds the table: the pairs of the translation
 * base go in first, then the resource maps bind identifiers to the keys already there or add
 * built-in texts. A language change prepares a second table beside the current one and swaps it in
 * as a separate step. Lookups, holder counting and the swap share one recursive lock. Once
 * post-finalisation is on, a dictionary without holders is freed as soon as it has served.
 */
#include "runtime/traduction/Dictionnaire.h"

#include "core/objet/Immortel.h"
#include "core/outils/EntitesSgml.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/HooksTraduction.h"
#include "runtime/traduction/Messages.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QStringDecoder>

#include <mutex>

namespace orv {

namespace {

struct EtatDictionnaire
{
    // Recursive because Chercher holds it while building the dictionary and while calling
    // AccederChaineUnicode, which locks it again on the same thread.
    std::recursive_mutex Verrou;
    Possede<TDictionnaire> Singleton;
    // Acceder calls not yet matched by Liberer. Chercher does not count itself, since it works
    // entirely under the lock.
    int32_t Detenteurs = 0;
    bool PostFinalisation = false;
};

// Never destroyed: texts may be looked up while the process exits.
EtatDictionnaire& EtatDuDictionnaire()
{
    static TImmortel<EtatDictionnaire> e;
    return *e;
}

// Every CR LF, lone CR and lone LF becomes CR LF.
QString NormaliserSautsDeLigne(const QString& s)
{
    if (!s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')))
        return s;
    QString r;
    r.reserve(s.size() + 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\r')) {
            r += QLatin1String("\r\n");
            // Skips the LF of a pair already written; otherwise CR LF would come out as two line
            // breaks.
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            r += QLatin1String("\r\n");
        } else {
            r += c;
        }
    }
    return r;
}

// The named XML entities and decimal character references of the translation base.
QString DecoderEntitesXml(const QString& s)
{
    if (!s.contains(QLatin1Char('&')))
        return s;
    static TImmortel<TEntitesXml> KTable;
    return RemplacerEntitesParCaracteres(s, *KTable, false);
}

} // namespace

TDictionnaire::TDictionnaire() : FTraductions(FairePossede<TTableTraductions>())
{
    InstallerHooksTraduction();
    FModule = TModulesProcessus::InstanceRessourcesProgramme();
    // Keys must be loaded before the maps are read: AnalyserDRC looks each name up in the table to
    // choose between the translated text and the built-in one.
    ChargerChaines(FModule, *FTraductions);
    AssocierIdentifiantsDeRessources(*FTraductions);
    // Registered last: if reading a map raises above, the destructor does not run, and the list
    // must not be left pointing at an object that was never completed.
    TChangementDeLangue::EnregistrerNotifiable(this);
}

TDictionnaire::~TDictionnaire()
{
    // Unregistering releases the list's reference, which must not free an owned dictionary.
    TChangementDeLangue::DesenregistrerNotifiable(this);
    FNouvellesTraductions.reset();
    FTraductions.reset();
}

// The pointer outlives the lock because the holder count keeps post-finalisation from freeing the
// dictionary, so each call needs its own Liberer.
TDictionnaire* TDictionnaire::Acceder()
{
    auto& e = EtatDuDictionnaire();
    std::lock_guard g(e.Verrou);
    if (!e.Singleton)
        e.Singleton = Creer<TDictionnaire>();
    ++e.Detenteurs;
    return e.Singleton.get();
}

void TDictionnaire::Liberer()
{
    auto& e = EtatDuDictionnaire();
    std::lock_guard g(e.Verrou);
    --e.Detenteurs;
    // During the normal run the last release frees nothing; the dictionary stays for the next
    // lookup.
    if (e.Detenteurs <= 0 && e.PostFinalisation && e.Singleton) {
        e.Detenteurs = 0;
        e.Singleton.reset();
    }
}

void TDictionnaire::PasserEnModePostFinalisation()
{
    auto& e = EtatDuDictionnaire();
    std::lock_guard g(e.Verrou);
    e.PostFinalisation = true;
    // With holders still out, the dictionary survives the switch and the last Liberer frees it.
    if (e.Detenteurs == 0 && e.Singleton)
        e.Singleton.reset();
}

// Does not wait for holders: a pointer obtained earlier from Acceder must not be used afterwards.
void TDictionnaire::Reinitialiser()
{
    auto& e = EtatDuDictionnaire();
    std::lock_guard g(e.Verrou);
    e.Singleton.reset();
    e.Detenteurs = 0;
    e.PostFinalisation = false;
}

QString TDictionnaire::Chercher(QStringView ACle)
{
    auto& e = EtatDuDictionnaire();
    std::lock_guard g(e.Verrou);
    if (!e.Singleton)
        e.Singleton = Creer<TDictionnaire>();
    QString r = e.Singleton->AccederChaineUnicode(ACle);
    // With one holder out, the lookup uses that holder's dictionary and leaves it in place. With
    // none, the instance goes and the next lookup builds another, which is why the text is taken
    // into r first.
    if (e.PostFinalisation && e.Detenteurs == 0)
        e.Singleton.reset();
    return r;
}

QString TDictionnaire::Chercher(int32_t AIdRessource, HMODULE AModule)
{
    auto& e = EtatDuDictionnaire();
    std::lock_guard g(e.Verrou);
    if (!e.Singleton)
        e.Singleton = Creer<TDictionnaire>();
    QString r = e.Singleton->AccederChaineUnicode(AIdRessource, AModule);
    if (e.PostFinalisation && e.Detenteurs == 0)
        e.Singleton.reset();
    return r;
}

QString TDictionnaire::AccederChaineUnicode(QStringView ACle) const
{
    std::lock_guard g(EtatDuDictionnaire().Verrou);
    // An unknown key and a key whose text is empty give the same answer to the caller.
    const TTraduction* t = FTraductions->ChercherTraduction(ACle);
    return t ? t->FValeur : QString();
}

QString TDictionnaire::AccederChaineUnicode(int32_t AIdRessource, HMODULE AModule) const
{
    std::lock_guard g(EtatDuDictionnaire().Verrou);
    const TTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
    return t ? t->FValeur : QString();
}

bool TDictionnaire::ChangementDeLanguePossible(HMODULE AModule)
{
    std::lock_guard g(EtatDuDictionnaire().Verrou);
    // Filled apart from the current table, so a refused module leaves lookups answering as before.
    auto nouvelle = FairePossede<TTableTraductions>();
    ChargerChaines(AModule, *nouvelle);
    // Zero covers both a missing and a damaged base, as ChargerChaines returns silently for
    // either. The test must precede the maps, whose built-in texts could make an empty table look
    // filled.
    if (nouvelle->NombreArticles() == 0)
        return false;
    // A refusal, not a failure: the current language stays.
    try {
        AssocierIdentifiantsDeRessources(*nouvelle);
    } catch (const Exception&) {
        return false;
    }
    FNouvellesTraductions = std::move(nouvelle);
    FNouveauModule = AModule;
    return true;
}

// The parameter is ignored: the module adopted is the one remembered with the prepared table.
// Without a prepared table the call does nothing.
void TDictionnaire::EffectuerChangementDeLangue(HMODULE)
{
    std::lock_guard g(EtatDuDictionnaire().Verrou);
    if (!FNouvellesTraductions)
        return;
    FTraductions = std::move(FNouvellesTraductions);
    FModule = FNouveauModule;
    FNouveauModule = 0;
}

// Changes the current table only; one still waiting for a language switch is not touched.
void TDictionnaire::EffectuerChangementTraduction(const TProcModificationValeurs& AProc)
{
    FTraductions->EffectuerChangementTraduction(AProc);
}

TStatutOu<QList<QPair<QString, QString>>> TDictionnaire::AnalyserChaines(const QByteArray& AOctets)
{
    QStringDecoder decodeur(QStringDecoder::Utf8);
    const QString texte = decodeur.decode(AOctets);
    if (decodeur.hasError())
        return TStatut::Echec(QStringLiteral("la base de traduction n'est pas du texte UTF-8"));
    static const QLatin1String KDebut("cle=\"");
    static const QLatin1String KFinCle("\">");
    static const QLatin1String KFinValeur("</chaine>");
    QList<QPair<QString, QString>> entrees;
    qsizetype pos = 0;
    for (;;) {
        // In <chaine cle="OK">Oui</chaine>, debut is 8, the key spans 13 to 14, finCle is 15, the
        // text spans 17 to 19, finValeur is 20 and the next search starts at 29.
        const qsizetype debut = texte.indexOf(KDebut, pos);
        if (debut < 0)
            break;
        const qsizetype debutCle = debut + KDebut.size();
        const qsizetype finCle = texte.indexOf(KFinCle, debutCle);
        const qsizetype debutValeur = finCle + KFinCle.size();
        // A missing key end is turned into -1 here, so the one test below reports both kinds of
        // unfinished entry.
        const qsizetype finValeur = finCle < 0 ? -1 : texte.indexOf(KFinValeur, debutValeur);
        if (finValeur < 0)
            return TStatut::Echec(QStringLiteral("entrée %1 non terminée").arg(entrees.size() + 1));
        try {
            // Entities are decoded only after the entry has been cut out, so an encoded quote or
            // angle bracket cannot be taken for a delimiter.
            const QString cle = DecoderEntitesXml(texte.mid(debutCle, finCle - debutCle));
            // Normalised before decoding, so that a character reference to LF stays a lone LF.
            const QString valeur =
                DecoderEntitesXml(NormaliserSautsDeLigne(texte.mid(debutValeur, finValeur - debutValeur)));
            entrees.append({cle, valeur});
        } catch (const Exception& e) {
            return TStatut::Echec(QStringLiteral("entrée %1 : %2").arg(entrees.size() + 1).arg(e.Message()));
        }
        pos = finValeur + KFinValeur.size();
    }
    if (entrees.isEmpty())
        return TStatut::Echec(QStringLiteral("la base de traduction ne contient aucune entrée"));
    return entrees;
}

TStatut TDictionnaire::VerifierModule(HMODULE AModule)
{
    const auto ressource = TModulesProcessus::TrouverRessource(AModule, QStringLiteral("CHAINES"));
    if (!ressource)
        return TStatut::Echec(QStringLiteral("pas de base de traduction (section CHAINES)"));
    // Uses the same parser as ChargerChaines and keeps only the status, so both agree on what
    // counts as damaged.
    return AnalyserChaines(*ressource).Statut();
}

void TDictionnaire::ChargerChaines(HMODULE AModule, TTableTraductions& ATable)
{
    const auto ressource = TModulesProcessus::TrouverRessource(AModule, QStringLiteral("CHAINES"));
    if (!ressource)
        return;
    // A damaged base gives no text rather than raising from every lookup; modules are checked
    // before they are attached, so only a base declared by the program itself can get here.
    const auto entrees = AnalyserChaines(*ressource);
    if (!entrees)
        return;
    // Texts start with identifier 0 and module 0; AssocierIdentifiantsDeRessources then binds the
    // keys that a map names.
    for (const auto& [cle, valeur] : entrees.Valeur())
        ATable.CreerTraduction(cle, 0, valeur, 0);
}

void TDictionnaire::AssocierIdentifiantsDeRessources(TTableTraductions& ATable)
{
    const QString fichierDRC = NomFichierDRCDesHooks();
    if (!fichierDRC.isEmpty()) {
        QFile f(fichierDRC);
        // A file that cannot be opened is passed over, but a malformed number in one that opens
        // still raises from AnalyserDRC.
        if (f.open(QIODevice::ReadOnly))
            AnalyserDRC(ATable, DepuisCp1252(f.readAll()), TModulesProcessus::ModuleProgramme());
    }
    for (const TModuleProcessus* m : TModulesProcessus::Liste()) {
        const auto drc = TModulesProcessus::TrouverRessource(m->Instance, QStringLiteral("DRC"));
        if (drc)
            AnalyserDRC(ATable, DepuisCp1252(*drc), m->Instance);
    }
}

void TDictionnaire::AnalyserDRC(TTableTraductions& ATable, const QString& ATexte, HMODULE AModule)
{
    if (ATexte.isEmpty())
        return;
    static const QLatin1String KDefine("#define ");
    // Definitions and texts are followed by separate cursors in the same map. The text cursor
    // moves only when a built-in text is extracted, so those texts must appear in the order of
    // their definitions.
    qsizetype posDefinition = 0;
    qsizetype posValeur = 0;
    for (;;) {
        const qsizetype d = ATexte.indexOf(KDefine, posDefinition);
        if (d < 0)
            break;
        const qsizetype debutNom = d + KDefine.size();
        const qsizetype espace = ATexte.indexOf(QLatin1Char(' '), debutNom);
        if (espace < 0)
            break;
        const QString nom = ATexte.mid(debutNom, espace - debutNom);
        const QString chiffres = ATexte.mid(espace + 1, 5);
        // The length is checked because mid gives fewer characters near the end of the map.
        // Exactly five ASCII digits are required, so the value is at most 99999 and fits the
        // identifier.
        bool ok = chiffres.size() == 5;
        for (QChar c : chiffres)
            ok = ok && c.isDigit() && c.unicode() < 128;
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(chiffres));
        const int32_t id = chiffres.toInt();
        // Passes the space, the five digits and one character more: with the space at 12, the
        // digits are at 13 to 17 and the search resumes at 19.
        posDefinition = espace + 7;
        if (TTraduction* t = ATable.ChercherTraduction(QStringView(nom))) {
            ATable.ModifierTraduction(t, id, AModule);
        } else {
            const QString valeur = ExtraireValeurDRC(nom, ATexte, posValeur);
            if (!valeur.isEmpty())
                ATable.CreerTraduction(nom, id, valeur, AModule);
        }
    }
}

QString TDictionnaire::ExtraireValeurDRC(const QString& ANom, const QString& ATexte, qsizetype& APosition)
{
    // The leading tab and the comma delimit the name, so SNom does not match the line of SNomLong.
    const QString entete = QLatin1Char('\t') + ANom + QLatin1String(",\t\"");
    const qsizetype debut = ATexte.indexOf(entete, APosition);
    // The cursor is left alone when the name is absent, so later names can still be found.
    if (debut < 0)
        return QString();
    APosition = debut + entete.size();
    QString r;
    // Each turn consumes one escape that comes before the next quote. For a\"b\n" the turns add a
    // and a quote, then b and LF; the quote at 6 ends the text and the cursor stops at 7.
    for (;;) {
        const qsizetype barre = ATexte.indexOf(QLatin1Char('\\'), APosition);
        const qsizetype guillemet = ATexte.indexOf(QLatin1Char('"'), APosition);
        if (barre < 0 || (guillemet >= 0 && guillemet < barre))
            break;
        r += QStringView(ATexte).mid(APosition, barre - APosition);
        if (barre + 1 < ATexte.size()) {
            const QChar c = ATexte[barre + 1];
            r += c == QLatin1Char('r') ? QChar(u'\r') : (c == QLatin1Char('n') ? QChar(u'\n') : c);
        }
        // A backslash ending the map adds nothing and puts the cursor one past the end; the
        // unterminated branch below brings it back to the size.
        APosition = barre + 2;
    }
    const qsizetype guillemet = ATexte.indexOf(QLatin1Char('"'), APosition);
    if (guillemet < 0) {
        // An unterminated text: keep what there is and end the map.
        r += QStringView(ATexte).mid(APosition);
        APosition = ATexte.size();
    } else {
        r += QStringView(ATexte).mid(APosition, guillemet - APosition);
        APosition = guillemet + 1;
    }
    return NormaliserSautsDeLigne(r);
}

QString Txt_(QStringView ACle)
{
    return TDictionnaire::Chercher(ACle);
}

QString TxtRessource_(int32_t AIdRessource, HMODULE AModule)
{
    return TDictionnaire::Chercher(AIdRessource, AModule);
}

QString TxtXml_(QStringView ACle)
{
    return EchapperCaracteresXML(Txt_(ACle), false);
}

bool ModuleDeRessourcesCharge()
{
    // This is an ordinary lookup, so it creates the dictionary when there is none.
    return !TxtRessource_(65535, TModulesProcessus::ModuleProgramme()).isEmpty();
}

void ModifierToutesLesTraductions(const TProcModificationValeurs& AProc)
{
    // Callers run this once the dictionary exists, on the user-interface thread: no lock, and
    // nothing is built when there is no dictionary yet.
    if (TDictionnaire* d = EtatDuDictionnaire().Singleton.get())
        d->EffectuerChangementTraduction(AProc);
}

void VerifierModuleDeRessources()
{
    if (!ModuleDeRessourcesCharge())
        throw Exception(QString::fromUtf8(KMsgInstallationIncorrecte));
}

} // namespace orv
