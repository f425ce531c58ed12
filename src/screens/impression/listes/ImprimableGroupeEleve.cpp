#include "screens/impression/listes/ImprimableGroupeEleve.h"

#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <algorithm>

namespace orv {

namespace {

using ColG = TypeColonneGroupeEleve;
using GenreLigneGE = TypeGenreLigneDiplomeEleve;

constexpr TColor KFondTitreGroupe = 0x00C0C0C0;
constexpr TColor KBlancGroupe = 0x00FFFFFF;
constexpr uint8_t KCadreCompletGroupe = 15;
constexpr uint32_t KGaucheGroupe = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreGroupe = DT_CENTER | DT_VCENTER;
const QString KCoupureGroupe = QStringLiteral(".");
// The smallest share of the band: the name, the birth date and the classes.
constexpr int32_t KPoidsMinimalGroupe = 5;

// The student column whose catalogue title a column takes; none for the translated ones.
bool ColonneCatalogue(ColG AColonne, TypeColonneEleve& AEleve)
{
    switch (AColonne) {
    case ColG::Nom: AEleve = TypeColonneEleve::ColEleveNom; return true;
    case ColG::Naissance: AEleve = TypeColonneEleve::ColEleveNaissance; return true;
    case ColG::Groupes: AEleve = TypeColonneEleve::ColEleveGroupes; return true;
    case ColG::Diplome: AEleve = TypeColonneEleve::ColEleveClasse; return true;
    default: return false;
    }
}

QString ValeurGroupeEleve(const TypeImpressionDiplomeEleve& ARow, ColG AColonne)
{
    switch (AColonne) {
    case ColG::Nom: return (ARow.StrNom + QLatin1Char(' ') + ARow.StrPrenom).trimmed();
    case ColG::Naissance: return ARow.StrNaissance;
    case ColG::Groupes: return ARow.StrGroupe;
    case ColG::Diplome: return ARow.StrDiplome;
    case ColG::TD: return ARow.StrTD;
    case ColG::Options: return ARow.StrOption;
    case ColG::Email: return ARow.StrEmail;
    }
    return {};
}

} // namespace

std::vector<TypeColonneGroupeEleve> ColonnesGroupeEleve(const TColonnesGroupeEleve& AChoix)
{
    std::vector<ColG> r{ColG::Nom, ColG::Naissance};
    if (!AChoix.UneListeParGroupe)
        r.push_back(ColG::Groupes);
    r.push_back(ColG::Diplome);
    if (AChoix.AvecTD)
        r.push_back(ColG::TD);
    if (AChoix.AvecOptions)
        r.push_back(ColG::Options);
    if (AChoix.AvecEmail)
        r.push_back(ColG::Email);
    return r;
}

int32_t PoidsColonneGroupeEleve(TypeColonneGroupeEleve AColonne)
{
    switch (AColonne) {
    case ColG::Naissance: return 1;
    case ColG::Email: return 3;
    default: return 2;
    }
}

TImprimableGroupeEleve::TImprimableGroupeEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                               const TSXSkinListeParametrable&)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue)
{
}

void TImprimableGroupeEleve::Init(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage,
                                  const TColonnesGroupeEleve& AColonnes, TColor ACouleurRubrique)
{
    FTable = &ATable;
    FLignesParPage = std::max(1, ALignesParPage);
    FChoix = AColonnes;
    FCouleurRubrique = ACouleurRubrique;
}

bool TImprimableGroupeEleve::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    ANomDocument.clear();
    return FTable
           && TPaginationLignesVides::OuvrirDocument(
               ANumeroPage, [this](int32_t APage) { return RessourceDeLaPage(*FTable, APage, FLignesParPage); }, NommerDocument,
               ANomDocument);
}

void TImprimableGroupeEleve::DefinirColonnes()
{
    FColonnes.clear();
    const std::vector<ColG> colonnes = ColonnesGroupeEleve(FChoix);
    int32_t poids = 0;
    for (ColG c : colonnes)
        poids += PoidsColonneGroupeEleve(c);
    poids = std::max(poids, KPoidsMinimalGroupe);
    // The band in tenths of a millimetre, shared out by weights.
    const long double unite = LargeurBande() * 10 / poids;
    for (ColG c : colonnes) {
        const long double largeur = unite * PoidsColonneGroupeEleve(c);
        DefinirColonneIndice(
            largeur, 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(c));
        FColonnes.emplace_back(c, largeur);
    }
}

bool TImprimableGroupeEleve::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableGroupeEleve::AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                             uint32_t AIndice)
{
    // The page's title line stays empty: the titles are rows of the table.
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionDiplomeEleve& ligne = FTable->Ligne(FRang);
    const ColG colonne = ColG(AIndice);
    switch (ligne.Genre) {
    case GenreLigneGE::tiColonne: ImprimerTitre(ACanvas, ARect, colonne); break;
    case GenreLigneGE::tiListe:
        (void)ImprimerCellule(ACanvas, ARect, ValeurGroupeEleve(ligne, colonne), KGaucheGroupe, KCadreCompletGroupe, KBlancGroupe,
                              0, clBlack, true);
        break;
    case GenreLigneGE::tiEntete:
        if (colonne == ColG::Nom)
            ImprimerEntete(ACanvas, ARect, ALigne, ligne);
        break;
    case GenreLigneGE::tiRubrique:
        if (colonne == ColG::Nom) {
            TRect rect = ARect;
            FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
            (void)ImprimerCellule(ACanvas, rect, ligne.StrNom, KGaucheGroupe, KCadreCompletGroupe, FCouleurRubrique, 0, clBlack,
                                  true);
        }
        break;
    case GenreLigneGE::tiVide: break;
    }
}

void TImprimableGroupeEleve::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, TypeColonneGroupeEleve AColonne) const
{
    QString libelle;
    TypeColonneEleve eleve = TypeColonneEleve::ColEleveBidon;
    if (ColonneCatalogue(AColonne, eleve)) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionEleve, NomColonneEleve(eleve), infos)) {
            libelle = infos.LibelleLong;
            AffecterFont(ACanvas, clBlack, fsBold);
            if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
                libelle = infos.LibelleCourt;
        }
    } else if (AColonne == ColG::TD) {
        libelle = TxtOuDefaut(u"SupConstTd2", QStringLiteral("TD"));
    } else if (AColonne == ColG::Options) {
        libelle = TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options"));
    } else {
        libelle = TxtOuDefaut(u"SupConstEmail", QStringLiteral("E-mail"));
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentreGroupe, KCadreCompletGroupe, KFondTitreGroupe, fsBold, clBlack, true);
}

void TImprimableGroupeEleve::ImprimerEntete(TCanevasImp& ACanvas, const TRect& ARect, int32_t ALigne,
                                            const TypeImpressionDiplomeEleve& ARow)
{
    // Over the band and the blank row under it, unframed.
    TRect rect = ARect;
    FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
    FusionLignes(rect, ALigne, ALigne + 1);
    const int32_t taille = ACanvas.Police.Taille();
    AffecterFond(ACanvas, rect, KBlancGroupe, true);
    TFontStyles style = fsItalic;
    if (ARow.GenreRessource == TypeGenreRessource::Groupe)
        style = fsBold;
    else if (ARow.GenreRessource == TypeGenreRessource::Classe)
        style = TFontStyles(fsBold | fsItalic);
    AffecterFont(ACanvas, clBlack, style);
    ACanvas.Police.SetTaille(taille + 1);
    AffecterChaine(ACanvas, rect, ARow.StrNom, KGaucheGroupe, true, KCoupureGroupe);
    ACanvas.Police.SetTaille(taille);
}

} // namespace orv
