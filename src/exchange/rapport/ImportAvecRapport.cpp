/*
 * Counts what an import creates and modifies per entity, then turns the counts into the final
 * text. The counting calls all go through TrouverEntite, which adds an entry the first time a name
 * is seen, so the report lists entities in order of first appearance. RecupererRapportFinal only
 * reads this state: it takes each entry's sentences from Phrase, then adds the ignored lines, the
 * failed lines and the remarks. InitialiserImport must come before the counting of a run, because
 * it drops what was counted until then.
 */
#include "exchange/rapport/ImportAvecRapport.h"

#include "exchange/rapport/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Locale.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportAvecRapport, TImport)

namespace {

const QString KSautDeLigne = QStringLiteral("\r\n");

} // namespace

TImportAvecRapport::TImportAvecRapport() = default;

TImportAvecRapport::~TImportAvecRapport() = default;

void TImportAvecRapport::InitialiserTexteRapport(std::initializer_list<TypeMessageRapportImport> AMessages)
{
    FListeMessageRapportImport.assign(AMessages.begin(), AMessages.end());
}

void TImportAvecRapport::InitialiserTexteRapport(const std::vector<TypeMessageRapportImport>& AMessages)
{
    FListeMessageRapportImport = AMessages;
}

void TImportAvecRapport::InitialiserImport(TCorrespondanceImport&)
{
    // The sentences in FListeMessageRapportImport are left alone, so those given once serve every
    // later run.
    FRapportFinal.clear();
    FRemarques.clear();
    FNbLigneIgnoree = 0;
    FNbLignesErreurs = 0;
    FCodeErreur = -1;
}

TEntitePourRapport& TImportAvecRapport::TrouverEntite(const QString& AEntite, bool AEstPrincipale)
{
    for (TEntree& e : FRapportFinal)
        if (AnsiSameText(e.Nom, AEntite))
            return *e.Entite;
    // The entry is made even when the caller then adds 0, and from there on the report no longer
    // counts as empty. The spelling kept is that of the first call, and it is the one Phrase
    // receives.
    FRapportFinal.push_back({AEntite, FairePossede<TEntitePourRapport>(AEstPrincipale)});
    return *FRapportFinal.back().Entite;
}

// The object returned belongs to the report: the pointer must not be used after the next
// InitialiserImport, which destroys the entries.
const TEntitePourRapport* TImportAvecRapport::EntiteRapport(const QString& AEntite) const
{
    for (const TEntree& e : FRapportFinal)
        if (AnsiSameText(e.Nom, AEntite))
            return e.Entite.get();
    return nullptr;
}

void TImportAvecRapport::AjouterCreationEntite(const QString& AEntite, bool AEstPrincipale, int32_t AIncrement)
{
    TrouverEntite(AEntite, AEstPrincipale).AjouterCreations(AIncrement);
}

void TImportAvecRapport::AjouterModificationEntite(const QString& AEntite, bool AEstPrincipale, int32_t AIncrement)
{
    TrouverEntite(AEntite, AEstPrincipale).AjouterModifications(AIncrement);
}

void TImportAvecRapport::AjouterCreationAutresEntites(const QStringList& AEntites)
{
    // A name listed twice counts twice.
    for (const QString& entite : AEntites)
        AjouterCreationEntite(entite, false, 1);
}

QString TImportAvecRapport::Phrase(const QString& AEntite, int32_t ANombre, bool ACreation) const
{
    if (ANombre <= 0)
        return QString();
    for (const TypeMessageRapportImport& m : FListeMessageRapportImport) {
        // Names are compared exactly here, and the first match decides: if its text is absent the
        // result is empty, without a look at later entries.
        if (m.Entite != AEntite)
            continue;
        // The singular text is used as it stands, while the plural one receives the number: 3 with
        // "%d salles créées" gives "3 salles créées".
        if (ANombre == 1) {
            const TResourceString* texte = ACreation ? m.Cree : m.Modif;
            return texte != nullptr ? LoadResString(*texte) : QString();
        }
        const TResourceString* texte = ACreation ? m.Crees : m.Modifs;
        return texte != nullptr ? Format(LoadResString(*texte), {ANombre}) : QString();
    }
    return QString();
}

void TImportAvecRapport::AjouterLignesEntite(QString& ATexte, const TEntree& AEntree) const
{
    // A count without a sentence writes nothing, not a bare dash.
    const QString creations = Phrase(AEntree.Nom, AEntree.Entite->NbCreation(), true);
    if (!creations.isEmpty())
        ATexte += KSautDeLigne + QStringLiteral("- ") + creations;
    const QString modifications = Phrase(AEntree.Nom, AEntree.Entite->NbModification(), false);
    if (!modifications.isEmpty())
        ATexte += KSautDeLigne + QStringLiteral("- ") + modifications;
}

QString TImportAvecRapport::RecupererRapportFinal() const
{
    QString texte;
    // Tests for entries, not for counts: an entry whose counts are all 0 avoids this sentence and
    // writes no line of its own.
    if (FRapportFinal.empty()) {
        texte = LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee);
    } else {
        // The other entities are gathered apart because they may have been counted between two
        // principal ones, yet their lines must follow all the principal lines.
        QString autres;
        int32_t nbPrincipales = 0;
        int32_t nbAutres = 0;
        for (const TEntree& e : FRapportFinal) {
            if (e.Entite->EstEntitePrincipale()) {
                ++nbPrincipales;
                AjouterLignesEntite(texte, e);
            } else {
                ++nbAutres;
                AjouterLignesEntite(autres, e);
            }
        }
        if (!autres.isEmpty()) {
            // The title separates the two groups, so it is left out when there is no principal
            // entity. Its number follows the count of other entities, not of items: five rooms and
            // nothing else take the singular title.
            if (nbPrincipales > 0)
                texte += KSautDeLigne + KSautDeLigne +
                         LoadResString(nbAutres == 1 ? ImportAvecRapport_RS_ImportAutreDonneeTraitee
                                                     : ImportAvecRapport_RS_ImportAutresDonneesTraitees);
            // The gathered text already begins with a line break, so this one leaves a blank line
            // before it.
            texte += KSautDeLigne + autres;
        }
    }
    if (FNbLigneIgnoree == 1)
        texte += KSautDeLigne + KSautDeLigne + LoadResString(ImportAvecRapport_RS_ImportUneLigneIgnoree);
    else if (FNbLigneIgnoree > 1)
        texte += KSautDeLigne + KSautDeLigne +
                 Format(LoadResString(ImportAvecRapport_RS_ImportPlusieursLignesIgnorees), {FNbLigneIgnoree});
    if (FNbLignesErreurs == 1)
        texte += KSautDeLigne + KSautDeLigne + LoadResString(ImportAvecRapport_RS_ImportUneLigneEnErreur);
    else if (FNbLignesErreurs > 1)
        texte += KSautDeLigne + KSautDeLigne +
                 Format(LoadResString(ImportAvecRapport_RS_ImportPlusieursLignesEnErreurs), {FNbLignesErreurs});
    if (!FRemarques.isEmpty())
        texte += KSautDeLigne + KSautDeLigne + FRemarques.join(KSautDeLigne);
    return texte;
}

} // namespace orv
