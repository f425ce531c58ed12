#include "screens/impression/listes/ImprimableDiplomeEleve.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MessagesImpressionListesRessources.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

namespace orv {

namespace {

using ColE = TypeColonneEleve;
using GenreLigneDE = TypeGenreLigneDiplomeEleve;

// Centred at the top of the cell.
constexpr uint32_t KCentreHautDiplome = DT_CENTER;
// The picture square: 7/8 of the cell's smaller side.
constexpr double KRapportImageDiplome = 0.875;
// The smallest size a long value is written at before it is cut.
constexpr int32_t KTailleMinimaleDiplome = 3;

// The title key of the columns whose title is not the catalogue's.
QString TitreTraduit(ColE AColonne)
{
    switch (AColonne) {
    case ColE::ColElevePrenom: return TxtOuDefaut(u"SupConstPrénom2", QStringLiteral("Prénom"));
    case ColE::ColEleveSexe: return TxtOuDefaut(u"SupColonSexeLong", QStringLiteral("Sexe"));
    case ColE::ColEleveClasse: return TxtOuDefaut(u"SupConstClasse", QStringLiteral("Classe"));
    case ColE::ColEleveTD: return TxtOuDefaut(u"SupConstTd2", QStringLiteral("TD"));
    case ColE::ColEleveOption: return TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options"));
    case ColE::ColEleveMajeur: return TxtOuDefaut(u"SupColonMajeurLong", QStringLiteral("Majeur"));
    case ColE::ColEleveNoNation: return TxtOuDefaut(u"SupColonNoNationLong", QStringLiteral("Numéro national"));
    case ColE::ColEleveGroupes: return TxtOuDefaut(u"SupConstRegroupement", QStringLiteral("Regroupement"));
    case ColE::ColEleveProprietaire: return TxtOuDefaut(u"SupConstProprioLong", QStringLiteral("Propriétaire"));
    case ColE::ColEleveProfil: return TxtOuDefaut(u"SupColonProfilCourt", QStringLiteral("Profil"));
    case ColE::ColEleveNbJoursPresent: return TxtOuDefaut(u"SupColonNbJoursPresentCourt", QStringLiteral("Nb j."));
    case ColE::ColEleveVisible: return TxtOuDefaut(u"SupColonVisible", QStringLiteral("Visible"));
    case ColE::ColElevePubliable: return TxtOuDefaut(u"SupColonPubliableLong", QStringLiteral("Publiable"));
    case ColE::ColEleveEmail: return TxtOuDefaut(u"SupConstEmail", QStringLiteral("E-mail"));
    case ColE::ColEleveMotDePasse: return TxtOuDefaut(u"SupConstMot_de_passe3", QStringLiteral("Mot de passe"));
    case ColE::ColEleveIdentifiant: return TxtOuDefaut(u"SupConstIdentifiant", QStringLiteral("Identifiant"));
    case ColE::ColEleveIdentifiantCAS: return TxtOuDefaut(u"SupConstIdentifiantCAS", QStringLiteral("Identifiant CAS"));
    case ColE::ColEleveIdentifiantConnexion:
        return TxtOuDefaut(u"SupColonIdentConnexion", QStringLiteral("Identifiant de connexion"));
    case ColE::ColEleveSMS: return TxtOuDefaut(u"SupConstSMS", QStringLiteral("SMS"));
    case ColE::ColEleveCivilite: return TxtOuDefaut(u"SupConstCivilité2", QStringLiteral("Civilité"));
    case ColE::ColEleveDateEntree: return LoadResString(FicheImpDiplomeEleve_RS_Entree);
    case ColE::ColEleveDateSortie: return LoadResString(FicheImpDiplomeEleve_RS_Sortie);
    default: return {};
    }
}

// The columns printed: every student column but the dummy one and the presence marks.
bool ColonneDessinee(ColE AColonne)
{
    return AColonne != ColE::ColEleveBidon && AColonne != ColE::ColElevePresents;
}

} // namespace

TImprimableDiplomeEleve::TImprimableDiplomeEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                 const TSXSkinListeParametrable& AListe)
    : TImprimableElevesDeRessources(ARapport, ACatalogue), FListe(AListe)
{
}

void TImprimableDiplomeEleve::Init(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage,
                                   const QString& ANomFamille, TColor ACouleurRubrique)
{
    InitLignes(ATable, ALignesParPage, ACouleurRubrique);
    FNomFamille = ANomFamille;
}

void TImprimableDiplomeEleve::DefinirColonnes()
{
    FNombreColonnes = 0;
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        ColE colonne = ColE::ColEleveBidon;
        if (!ColonneEleveDeNom(nom, colonne) || !ColonneDessinee(colonne))
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
        ++FNombreColonnes;
    }
}

void TImprimableDiplomeEleve::AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                              uint32_t AIndice)
{
    // The page's title line stays empty: the titles are rows of the table.
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionDiplomeEleve& ligne = FTable->Ligne(FRang);
    const bool colonneNom = ColE(AIndice) == ColE::ColEleveNom;
    switch (ligne.Genre) {
    case GenreLigneDE::tiColonne: ImprimerTitre(ACanvas, ARect, AIndice); break;
    case GenreLigneDE::tiListe:
        if (!ImprimerImage(ACanvas, ARect, ligne, AIndice))
            ImprimerValeur(ACanvas, ARect, ligne, AIndice);
        break;
    case GenreLigneDE::tiEntete:
        if (colonneNom)
            ImprimerEntete(ACanvas, ARect, ALigne, ligne.StrNom,
                           ligne.GenreRessource == TypeGenreRessource::Classe ? fsBold : fsItalic);
        break;
    case GenreLigneDE::tiRubrique:
        if (colonneNom) {
            TRect rect = ARect;
            FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
            (void)ImprimerCellule(ACanvas, rect, ligne.StrNom, KGauche, KCadreComplet, FCouleurRubrique, 0, clBlack, true);
        }
        break;
    case GenreLigneDE::tiVide: break;
    }
}

void TImprimableDiplomeEleve::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const ColE colonne = ColE(AIndice);
    if (!EstNoirEtBlanc() && (colonne == ColE::ColEleveVisible || colonne == ColE::ColElevePubliable)) {
        AffecterFond(ACanvas, ARect, KFondTitre, false);
        AffecterCadre(ACanvas, ARect, KCadreComplet, clBlack);
        DessinerImageSurCanvas(ACanvas, CreationCarreImage(ARect, KRapportImageDiplome),
                               &DonnerImageDepuisCache(colonne == ColE::ColEleveVisible ? QStringLiteral("Oeil")
                                                                                         : QStringLiteral("Publiable")),
                               KFondTitre);
        return;
    }
    QString libelle;
    if (colonne == ColE::ColEleveNom || colonne == ColE::ColEleveNaissance) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionEleve, NomColonneEleve(colonne), infos)) {
            libelle = infos.LibelleLong;
            AffecterFont(ACanvas, clBlack, fsBold);
            if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
                libelle = infos.LibelleCourt;
        }
    } else if (colonne == ColE::ColEleveFamille) {
        libelle = FNomFamille.isEmpty() ? TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille")) : FNomFamille;
    } else {
        libelle = TitreTraduit(colonne);
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadreComplet, KFondTitre, fsBold, clBlack, true);
}

bool TImprimableDiplomeEleve::ImprimerImage(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionDiplomeEleve& ARow,
                                            uint32_t AIndice) const
{
    // A black-and-white printer prints the texts of these marks.
    if (EstNoirEtBlanc())
        return false;
    switch (ColE(AIndice)) {
    case ColE::ColEleveSexe: {
        const bool feminin = ARow.StrSexe.trimmed() == QLatin1StringView("F");
        ImprimerImageCellule(ACanvas, ARect, feminin ? QStringLiteral("SexeVenus") : QStringLiteral("SexeMars"), 1);
        return true;
    }
    case ColE::ColEleveVisible:
        if (!ARow.BVisible)
            return false;
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("Oeil"), 0);
        return true;
    case ColE::ColElevePubliable:
        if (!ARow.BEstPublie)
            return false;
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("Publiable"), 0);
        return true;
    case ColE::ColEleveSMS:
        if (!ARow.BAvecSMS)
            return false;
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("CocheVerte"), 0);
        return true;
    default: return false;
    }
}

void TImprimableDiplomeEleve::ImprimerImageCellule(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage,
                                                   int32_t ARetrait) const
{
    AffecterFond(ACanvas, ARect, KBlanc, false);
    AffecterCadre(ACanvas, ARect, KCadreComplet, clBlack);
    TRect carre = CreationCarreImage(ARect, KRapportImageDiplome);
    carre.Left += ARetrait;
    carre.Top += ARetrait;
    carre.Right -= ARetrait;
    carre.Bottom -= ARetrait;
    DessinerImageSurCanvas(ACanvas, carre, &DonnerImageDepuisCache(AImage), KBlanc);
}

void TImprimableDiplomeEleve::ImprimerValeur(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionDiplomeEleve& ARow,
                                             uint32_t AIndice) const
{
    const QString visible = TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
    QString texte;
    uint32_t format = KGauche;
    // The name, birth date, TD and option are cut with "."; the others written smaller.
    bool couper = false;
    switch (ColE(AIndice)) {
    case ColE::ColEleveNom: texte = ARow.StrNom; couper = true; break;
    case ColE::ColElevePrenom: texte = ARow.StrPrenom; break;
    case ColE::ColEleveNaissance: texte = ARow.StrNaissance; couper = true; break;
    case ColE::ColEleveSexe: texte = ARow.StrSexe; format = KCentreHautDiplome; break;
    case ColE::ColEleveClasse: texte = ARow.StrDiplome; break;
    case ColE::ColEleveTD: texte = ARow.StrTD; couper = true; break;
    case ColE::ColEleveOption: texte = ARow.StrOption; couper = true; break;
    case ColE::ColEleveMajeur: texte = ARow.StrMajeur; break;
    case ColE::ColEleveNoNation: texte = ARow.StrNumeroNational; break;
    case ColE::ColEleveFamille: texte = ARow.StrFamille; break;
    case ColE::ColEleveGroupes: texte = ARow.StrGroupe; break;
    case ColE::ColEleveProprietaire: texte = ARow.StrProprietaire; break;
    case ColE::ColEleveProfil: texte = ARow.StrProfil; break;
    case ColE::ColEleveNbJoursPresent: texte = ARow.StrNbJoursPresence; break;
    case ColE::ColEleveVisible: texte = ARow.BVisible ? visible : QString(); format = KCentreHautDiplome; break;
    case ColE::ColElevePubliable: texte = ARow.BEstPublie ? visible : QString(); format = KCentreHautDiplome; break;
    case ColE::ColEleveSMS: texte = ARow.BAvecSMS ? visible : QString(); format = KCentreHautDiplome; break;
    case ColE::ColEleveEmail: texte = ARow.StrEmail; break;
    case ColE::ColEleveMotDePasse: texte = ARow.StrMotDePasse; break;
    case ColE::ColEleveIdentifiant: texte = ARow.StrIdentifiant; break;
    case ColE::ColEleveIdentifiantCAS: texte = ARow.StrIdentifiantCAS; break;
    case ColE::ColEleveIdentifiantConnexion: texte = ARow.StrIdentifiantConnexion; break;
    case ColE::ColEleveCivilite: texte = ARow.StrCivilite; break;
    case ColE::ColEleveDateEntree: texte = ARow.StrEntree; format = KCentre; break;
    case ColE::ColEleveDateSortie: texte = ARow.StrSortie; format = KCentre; break;
    default: return;
    }
    if (couper) {
        (void)ImprimerCellule(ACanvas, ARect, texte, format, KCadreComplet, KBlanc, 0, clBlack, true);
        return;
    }
    // The whole text, the font lowered until it fits; its size given back for the next cell.
    AffecterFond(ACanvas, ARect, KBlanc, false);
    AffecterFont(ACanvas, clBlack, 0);
    const int32_t taille = ACanvas.Police.Taille();
    (void)DiminuerTailleChaine(ACanvas, texte, ARect.Largeur(), KTailleMinimaleDiplome);
    AffecterChaine(ACanvas, ARect, texte, format, false, Coupure());
    ACanvas.Police.SetTaille(taille);
    AffecterCadre(ACanvas, ARect, KCadreComplet, clBlack);
}

} // namespace orv
