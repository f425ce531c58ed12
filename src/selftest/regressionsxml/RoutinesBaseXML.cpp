// The operations on XML test bases behind the solver's regression tests.

#include "selftest/regressionsxml/RoutinesBaseXML.h"

#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenerateurCorrespondance.h"
#include "selftest/basexml/InfoBaseXML.h"
#include "selftest/regressionsxml/Messages.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QIODevice>

#include <exception>
#include <memory>
#include <utility>

namespace orv {
namespace {

// Used both to find the base information in an input and to create it in an output, so that a
// document written here can be read back here.
const QString NoeudInfoBase = QStringLiteral("InfoBase");

// Parsing and checking the structure both end in EConvertError, so the callers can take the root
// and "InfoBase" without testing for null elements. The stream is read to its end: a second call
// on it without going back would find no document.
QDomDocument LireEntree(QIODevice& AEntree, TGenerateurCorrespondance& AGenerateur)
{
    TStatutOu<QDomDocument> lu = LireDocumentBaseXML(AEntree.readAll());
    if (!lu)
        throw EConvertError(MessagesRegressionsXML::DocumentIllisible(lu.Message()));
    if (const TStatut s = VerifierDocumentBaseXML(lu.Valeur(), AGenerateur.GetNoeudRacine()); !s)
        throw EConvertError(MessagesRegressionsXML::DocumentIllisible(s.Message()));
    return std::move(lu).Valeur();
}

QDomElement Racine(const QDomDocument& ADocument, TGenerateurCorrespondance& AGenerateur)
{
    return ADocument.firstChildElement(AGenerateur.GetNoeudRacine());
}

// Only the first "InfoBase" under the root is used. The element is a handle on the document's
// tree, not a copy.
QDomElement InfoBase(const QDomDocument& ADocument, TGenerateurCorrespondance& AGenerateur)
{
    return Racine(ADocument, AGenerateur).firstChildElement(NoeudInfoBase);
}

// A new output document: its root named by the generator, "InfoBase" as the root's first child.
struct TDocumentSortie
{
    explicit TDocumentSortie(TGenerateurCorrespondance& AGenerateur)
        : Document(CreerDocumentBaseXML(AGenerateur.GetNoeudRacine()))
        , Racine(Document.documentElement())
        , Info(Document.createElement(NoeudInfoBase))
    {
        Racine.appendChild(Info);
    }
    // The whole document is turned into bytes before the write starts, so a value that XML cannot
    // hold raises with nothing sent to ASortie.
    void Enregistrer(QIODevice& ASortie) const { ASortie.write(EcrireDocumentBaseXML(Document)); }

    // The order of these three fields matters: members are initialised in the order of
    // declaration, and the other two are obtained from Document. They are handles on its tree, so
    // what is added to Racine or Info later is part of what Enregistrer saves.
    QDomDocument Document;
    QDomElement Racine;
    QDomElement Info;
};

// Runs AOperation, then saves the document, also when the operation fails: what it wrote until
// then is kept. A document that cannot be saved (a value XML cannot hold) raises its own
// exception; when the operation has already failed, its exception is the one that goes on.
template <class F>
void EnregistrerALaFin(const TDocumentSortie& ADocument, QIODevice& ASortie, F AOperation)
{
    try {
        AOperation();
    } catch (...) {
        try {
            ADocument.Enregistrer(ASortie);
        } catch (const std::exception&) {
            // The operation's failure is the one told; the document it left is not saved.
        }
        // The inner handler has ended here, so this throws the operation's exception again and not
        // the one from saving.
        throw;
    }
    // Outside the try, so a failure to save after a successful operation reaches the caller
    // directly and saving is not tried twice.
    ADocument.Enregistrer(ASortie);
}

// The document read again by the correspondence, base information included.
void Relire(QIODevice& AEntree, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur,
            std::unique_ptr<TCorrespondanceBaseXML> AC)
{
    // Read before the output exists and outside the guarded operation: an unreadable input raises
    // and leaves ASortie untouched.
    const QDomDocument entree = LireEntree(AEntree, AGenerateur);
    TDocumentSortie sortie(AGenerateur);
    EnregistrerALaFin(sortie, ASortie, [&] {
        std::unique_ptr<TInfoBaseXML> i = AGenerateur.GenererInfoBase();
        // The correspondence gets a bare pointer and i keeps the ownership, so i must live through
        // the calls below. The information is written before the elements are read: if reading
        // them fails, the saved document still holds it.
        AC->SetInfoBase(i.get());
        i->LireXML(InfoBase(entree, AGenerateur));
        i->EcrireXML(sortie.Info);
        AC->LireXML(Racine(entree, AGenerateur));
        AC->EcrireXML(sortie.Racine);
    });
}

} // namespace

// Genre "Cours", numbers 3 and 12 and the separator ": " give "Cours 3->12: " followed by the
// message.
QString LigneErreur(const TypeErreurAbs& AErreur, const QString& ASeparateur)
{
    return QStringLiteral("%1 %2->%3%4%5")
        .arg(AErreur.Genre)
        .arg(AErreur.Numero)
        .arg(AErreur.NumeroEcrit)
        .arg(ASeparateur, AErreur.Erreur);
}

void EcrireJournalErreurs(const QString& ALog, const QString& AEntete, const TDynErreurAbs& AErreurs)
{
    // Tested before the file is opened, because opening for append would create an empty log.
    if (AErreurs.empty() || ALog.isEmpty())
        return;
    QFile f(ALog);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EFCreateError(QStringLiteral("Impossible d'écrire le journal %1 : %2").arg(ALog, f.errorString()));
    // The text is built whole and written in one call after what the log already holds. The line
    // ends are spelled out as CR LF because the file is not opened in text mode.
    QString texte;
    if (!AEntete.isEmpty())
        texte += AEntete + QStringLiteral(" :\r\n");
    for (const TypeErreurAbs& e : AErreurs)
        texte += QStringLiteral("  ") + LigneErreur(e, QStringLiteral(": ")) + QStringLiteral("\r\n");
    f.write(VersCp1252(texte));
}

void DupliquerSelection(const QString& AType, const EnsembleCardinal& AEns, TGenerateurCorrespondance& AGenerateur)
{
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererParGui(MessagesRegressionsXML::TitreDupliquer());
    if (!c)
        return;
    // The elements are read from the open base and written back into that same base, with "_" as
    // the prefix.
    c->AjouterElements(AGenerateur.IBase(), AType, AEns.CopierVersTableau());
    (void)c->EcrireBase(AGenerateur.IBase(), QStringLiteral("_"));
}

void ExporterSelectionXML(const QString& AType, const EnsembleCardinal& AEns, QIODevice& ASortie, bool AChoixParDialogue,
                          TGenerateurCorrespondance& AGenerateur)
{
    std::unique_ptr<TCorrespondanceBaseXML> c = AChoixParDialogue
                                                    ? AGenerateur.GenererParGui(MessagesRegressionsXML::TitreEnregistrer())
                                                    : AGenerateur.GenererLectureNormale();
    // A cancelled dialogue gives no correspondence. Returning before the output document is made
    // leaves ASortie empty, which is how a caller can tell this from an export of no element.
    if (!c)
        return;
    TDocumentSortie sortie(AGenerateur);
    EnregistrerALaFin(sortie, ASortie, [&] {
        std::unique_ptr<TInfoBaseXML> i = AGenerateur.GenererInfoBase();
        c->SetInfoBase(i.get());
        // The information comes from the open base and is written first, so a selection that fails
        // to load still leaves a document with its base information.
        i->LireBase(AGenerateur.IBase());
        i->EcrireXML(sortie.Info);
        c->AjouterElements(AGenerateur.IBase(), AType, AEns.CopierVersTableau());
        c->EcrireXML(sortie.Racine);
    });
}

bool ImporterXMLDansNouvelleBase(QIODevice& AEntree, const QString& ANouvelleBase, TGenerateurCorrespondance& AGenerateur,
                                 TDynErreurAbs* AErreurs)
{
    std::unique_ptr<TInfoBaseXML> i = AGenerateur.GenererInfoBase();
    const QDomDocument entree = LireEntree(AEntree, AGenerateur);
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererLectureNormale();
    c->SetInfoBase(i.get());
    i->LireXML(InfoBase(entree, AGenerateur));
    // The base is made from the information just read, and the elements need it to exist before
    // they are written. On false, *AErreurs keeps what it held.
    if (!i->CreerBase(AGenerateur.IBase(), ANouvelleBase))
        return false;
    c->LireXML(Racine(entree, AGenerateur));
    const TDynErreurAbs erreurs = c->EcrireBase(AGenerateur.IBase(), QString());
    // The caller's list is replaced, not extended; an empty list means that the writing recorded
    // no error.
    if (AErreurs)
        *AErreurs = erreurs;
    return true;
}

bool ReduireEchecXML(QIODevice& AEntree, const QString& ANouvelleBase, QIODevice& ASortie, bool AAleatoire,
                     TGenerateurCorrespondance& AGenerateur)
{
    std::unique_ptr<TInfoBaseXML> i = AGenerateur.GenererInfoBase();
    const QDomDocument entree = LireEntree(AEntree, AGenerateur);
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererLectureNormale();
    c->SetInfoBase(i.get());
    TDocumentSortie sortie(AGenerateur);
    i->LireXML(InfoBase(entree, AGenerateur));
    // A base that cannot be made counts as failing; nothing is written then.
    if (!i->CreerBase(AGenerateur.IBase(), ANouvelleBase))
        return true;
    c->LireXML(Racine(entree, AGenerateur));
    (void)c->EcrireBase(AGenerateur.IBase(), QString());
    // The verdict rests on a container exception alone: errors that EcrireBase only returns do not
    // make the document a failing one, and ASortie then stays empty.
    if (!c->HasException())
        return false;
    i->EcrireXML(sortie.Info);
    c->EcrireEchecXML(sortie.Racine, AAleatoire);
    // Saved only once the reduction is complete, unlike the exports: half a reduction would not be
    // known to fail.
    sortie.Enregistrer(ASortie);
    return true;
}

bool SelectionnerDepuisErreur(QIODevice& AEntree, const QString& ANouvelleBase, QIODevice& ASortie,
                              TGenerateurCorrespondance& AGenerateur, int ANombreEssais)
{
    // garde is the last document seen to fail, courant the one to try next. Both start as the
    // input, so with no trial at all, or none that fails, the input comes out.
    QByteArray garde = AEntree.readAll();
    QByteArray courant = garde;
    for (int t = 1; t <= ANombreEssais; ++t) {
        // Each trial makes its base at the same path. The file of the trial before is removed
        // first, which relies on the FermerBase that ends each turn.
        if (QFile::exists(ANouvelleBase))
            QFile::remove(ANouvelleBase);
        QBuffer entree(&courant);
        entree.open(QIODevice::ReadOnly);
        QByteArray reduit;
        QBuffer sortie(&reduit);
        sortie.open(QIODevice::WriteOnly);
        // With 12 trials, the first 11 reduce in a random order and the twelfth does not.
        if (ReduireEchecXML(entree, ANouvelleBase, sortie, t != ANombreEssais, AGenerateur)) {
            // The order matters: courant has just failed, while reduit has not been tried yet and
            // becomes garde only if the next trial fails on it.
            garde = courant;
            courant = reduit;
        } else {
            // The reduction went too far, so the next trial starts again from the last failing
            // document. For example, input E fails and gives R1, R1 passes, E is tried again and
            // gives R2: after three trials garde is E.
            courant = garde;
        }
        (void)AGenerateur.FermerBase();
    }
    ASortie.write(garde);
    return true;
}

bool VerifierDiagnosticsXML(QIODevice& AEntree, const QString& ANouvelleBase, TGenerateurCorrespondance& AGenerateur,
                            TDynErreurAbs& AErreurs)
{
    AErreurs.clear();
    // Two correspondences take part: b carries what the document says and writes it into the new
    // base, then a reads that base and is compared with b. The choice comes before the stream is
    // read, so a cancelled check consumes nothing of AEntree.
    std::unique_ptr<TCorrespondanceBaseXML> a = AGenerateur.GenererParGui(MessagesRegressionsXML::TitreComparer());
    // A check that is not made is no pass.
    if (!a) {
        AErreurs.push_back({MessagesRegressionsXML::GenreVerification(), 0, 0, MessagesRegressionsXML::ChoixAnnule()});
        return false;
    }
    std::unique_ptr<TInfoBaseXML> ia = AGenerateur.GenererInfoBase();
    a->SetInfoBase(ia.get());
    // The document is read with its diagnostics, so that the comparison has them to compare
    // (the writing correspondence leaves them out, and the check would always pass).
    std::unique_ptr<TCorrespondanceBaseXML> b = AGenerateur.GenererLectureNormale();
    std::unique_ptr<TInfoBaseXML> ib = AGenerateur.GenererInfoBase();
    b->SetInfoBase(ib.get());
    // Goes false at the first difference but does not stop the check, so differing parameters and
    // differing resources are reported together.
    bool r = true;
    const QDomDocument entree = LireEntree(AEntree, AGenerateur);
    ib->LireXML(InfoBase(entree, AGenerateur));
    if (!ib->CreerBase(AGenerateur.IBase(), ANouvelleBase)) {
        AErreurs.push_back(
            {MessagesRegressionsXML::GenreVerification(), 0, 0, MessagesRegressionsXML::CreationBaseImpossible()});
        return false;
    }
    b->LireXML(Racine(entree, AGenerateur));
    (void)b->EcrireBase(AGenerateur.IBase(), QString());
    // Read back from the base only after it has been made and filled, so that ia holds what the
    // base really kept and ib what the document asked for.
    ia->LireBase(AGenerateur.IBase());
    if (!ia->ComparerParametres(*ib)) {
        r = false;
        AErreurs.push_back({MessagesRegressionsXML::GenreVerification(), 0, 0, MessagesRegressionsXML::ErreurParametrage()});
    }
    TDynErreurAbs e = a->ComparerCorrespondance(*b, AGenerateur.IBase());
    if (!e.empty()) {
        r = false;
        // Added after the parameter error, if there is one, so that the caller gets both in a
        // single list.
        AErreurs.insert(AErreurs.end(), e.begin(), e.end());
    }
    return r;
}

void ImporterXMLAvecPrefixe(QIODevice& AEntree, TGenerateurCorrespondance& AGenerateur)
{
    const QDomDocument entree = LireEntree(AEntree, AGenerateur);
    std::unique_ptr<TInfoBaseXML> i = AGenerateur.GenererInfoBase();
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererEcritureNormale();
    c->SetInfoBase(i.get());
    // The base information comes from the open base, not from the document: its "InfoBase" must be
    // present for LireEntree, but its content is not used.
    i->LireBase(AGenerateur.IBase());
    c->LireXML(Racine(entree, AGenerateur));
    (void)c->EcrireBase(AGenerateur.IBase(), QStringLiteral("_"));
}

void RelireEcrireXML(QIODevice& AEntree, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur)
{
    // The writing correspondence leaves the diagnostics out, so the first pass may shorten a
    // document; passing the result through again gives the same text.
    Relire(AEntree, ASortie, AGenerateur, AGenerateur.GenererEcritureNormale());
}

void AnonymiserXML(QIODevice& AEntree, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur)
{
    // Differs from RelireEcrireXML only by the correspondence. This one keeps the diagnostics,
    // which is why two passes give an exported document back in full.
    Relire(AEntree, ASortie, AGenerateur, AGenerateur.GenererXMLAnonyme());
}

bool CreerXMLCoursBase(const QString& ABase, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur)
{
    // Nothing has been opened when this fails, so there is nothing to close.
    if (!AGenerateur.OuvrirBase(ABase))
        return false;
    // The base opened here is closed however the export ends.
    try {
        const EnsembleCardinal s = AGenerateur.ListeRessources(QStringLiteral("Cours"));
        // No dialogue is asked for, so no cancelled choice can leave the output empty while this
        // function answers true.
        ExporterSelectionXML(QStringLiteral("Cours"), s, ASortie, false, AGenerateur);
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        (void)AGenerateur.FermerBase();
        throw;
    }
    (void)AGenerateur.FermerBase();
    return true;
}

} // namespace orv
