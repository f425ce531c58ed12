/*
 * Sets a report's starting values and carries its persisted options to and from a property tree.
 * The constructor fills in the margins, heights and gutters, so a reader that finds no key still
 * has usable values. LireProps and EcrireProps use the same dotted keys, and the footer's list of
 * lines travels as one string. Fields without a key, such as the header heights or the cutting
 * repetitions, are neither written nor read.
 */
#include "printing/options/OptionsRapport.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

const QString SeparateurLignesPied = QStringLiteral("\r\n");

// The stored footer: its lines joined by CR LF; a final line break adds no line.
QStringList LignesDePied(const QString& ATexte)
{
    // Splitting an empty QString gives one empty piece, so without this test an empty footer would
    // come back as one blank line.
    if (ATexte.isEmpty())
        return {};
    QStringList lignes = ATexte.split(SeparateurLignesPied);
    // "Ligne 1\r\nLigne 2\r\n" splits into three pieces, the last one empty; dropping it leaves
    // two lines. Blank lines inside the text stay.
    if (lignes.size() > 1 && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

} // namespace

TOptionsRapport::TOptionsRapport()
{
    MargesPage.SetGauche(1);
    MargesPage.SetHaut(1);
    MargesPage.SetDroite(1);
    MargesPage.SetBas(1);
    TaillesEnteteEtPied.SetHaut(0.5L);
    TaillesEnteteEtPied.SetBas(0.5L);
    MargePiedPage.SetVertical(0.3L);
    GouttieresMassicotage.SetHorizontal(1);
    GouttieresMassicotage.SetVertical(1);
}

bool TOptionsRapport::EnTetePagePresente() const
{
    if (AvecDate || AvecPage)
        return true;
    if (AvecBase && !NomBase.trimmed().isEmpty())
        return true;
    // The switch alone is not enough: a name made of spaces counts as absent, as for the base.
    return AvecEtab && !EnteteGauche.trimmed().isEmpty();
}

void TOptionsRapport::LireProps(const TProprietes& AProps)
{
    LireOrdinalImp(AProps, QStringLiteral("Orientation"), Orientation, TPrinterOrientation::poLandscape);
    LireOptionImp(AProps, QStringLiteral("Page.AvecPied"), AvecPied);
    // The key is tested first because the local text starts empty: an absent key would otherwise
    // erase the current footer.
    if (AProps.ProprieteExiste(QStringLiteral("Page.Pied"))) {
        QString pied;
        LireOptionImp(AProps, QStringLiteral("Page.Pied"), pied);
        Pied = LignesDePied(pied);
    }
    LireOptionImp(AProps, QStringLiteral("Page.Entete.NomBase"), AvecBase);
    LireOptionImp(AProps, QStringLiteral("Page.Entete.NomEtablissement"), AvecEtab);
    LireOptionImp(AProps, QStringLiteral("Page.Entete.NumPage"), AvecPage);
    LireOptionImp(AProps, QStringLiteral("Page.Entete.Date"), AvecDate);
    // Margins are behind accessors, so each passes through a local that holds its present value;
    // an absent key then sets that same value back.
    long double haut = MargesPage.Haut();
    long double bas = MargesPage.Bas();
    long double gauche = MargesPage.Gauche();
    long double droite = MargesPage.Droite();
    LireOptionImp(AProps, QStringLiteral("Page.Marges.Haut"), haut);
    MargesPage.SetHaut(haut);
    LireOptionImp(AProps, QStringLiteral("Page.Marges.Bas"), bas);
    MargesPage.SetBas(bas);
    LireOptionImp(AProps, QStringLiteral("Page.Marges.Gauche"), gauche);
    MargesPage.SetGauche(gauche);
    LireOptionImp(AProps, QStringLiteral("Page.Marges.Droite"), droite);
    MargesPage.SetDroite(droite);
    PolicePied.LireProps(AProps, QStringLiteral("PolicePied"));
}

void TOptionsRapport::EcrireProps(TProprietes& AProps) const
{
    EcrireOrdinalImp(AProps, QStringLiteral("Orientation"), Orientation);
    // A sub-tree must exist before its keys are written; one already there keeps its other keys.
    CreerSousArbreImp(AProps, QStringLiteral("Page"));
    EcrireOptionImp(AProps, QStringLiteral("Page.AvecPied"), AvecPied);
    EcrireOptionImp(AProps, QStringLiteral("Page.Pied"), Pied.join(SeparateurLignesPied));
    CreerSousArbreImp(AProps, QStringLiteral("Page.Entete"));
    EcrireOptionImp(AProps, QStringLiteral("Page.Entete.NomBase"), AvecBase);
    EcrireOptionImp(AProps, QStringLiteral("Page.Entete.NomEtablissement"), AvecEtab);
    EcrireOptionImp(AProps, QStringLiteral("Page.Entete.NumPage"), AvecPage);
    EcrireOptionImp(AProps, QStringLiteral("Page.Entete.Date"), AvecDate);
    CreerSousArbreImp(AProps, QStringLiteral("Page.Marges"));
    EcrireOptionImp(AProps, QStringLiteral("Page.Marges.Haut"), MargesPage.Haut());
    EcrireOptionImp(AProps, QStringLiteral("Page.Marges.Bas"), MargesPage.Bas());
    EcrireOptionImp(AProps, QStringLiteral("Page.Marges.Gauche"), MargesPage.Gauche());
    EcrireOptionImp(AProps, QStringLiteral("Page.Marges.Droite"), MargesPage.Droite());
    PolicePied.EcrireProps(AProps, QStringLiteral("PolicePied"));
}

} // namespace orv
