/*
 * Holds the columns of a printed list in print order and works out their pixel positions, widths
 * and title cells. Positions are sums of the widths before them, so changing one width moves the
 * columns that follow. Widths are clamped when a column is added and can be refitted afterwards by
 * AdapterColonnesSurLargeur, which relies on the visible width the block has given. Title groups
 * live in a separate map keyed by title row and identifier, not by position.
 */
#include "printing/listesimprimables/ColonnesImprimableListe.h"

#include "platform/rtl/Exception.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <cmath>
#include <cstdlib>

namespace orv {

namespace {

// The separator keeps pairs apart: row 1 with column 12 gives "1##12" and row 11 with column 2
// gives "11##2", which would both be "112" without it.
QString CleGroupe(uint32_t ARow, int32_t AIdentifiant)
{
    return QStringLiteral("%1##%2").arg(ARow).arg(AIdentifiant);
}

} // namespace

void TColonneImprimable::Clone(const TColonneImprimable& AColonne)
{
    Identifiant = AColonne.Identifiant;
    LargeurEnPixels = AColonne.LargeurEnPixels;
    OptionsColonne = AColonne.OptionsColonne;
}

TColonnesImprimableListe::~TColonnesImprimableListe() = default;

int32_t TColonnesImprimableListe::GetPositionColonne(int32_t ANum) const
{
    int32_t position = 0;
    // A number past the last column gives the total width, which LargeurDesColonnes relies on; a
    // negative one gives 0.
    for (int32_t i = 0; i < ANum && i < GetNbColonnes(); ++i)
        position += FColonnes[size_t(i)]->LargeurEnPixels;
    return position;
}

int32_t TColonnesImprimableListe::GetLargeurColonne(int32_t ANum) const
{
    if (ANum < 0 || ANum >= GetNbColonnes())
        return 0;
    return FColonnes[size_t(ANum)]->LargeurEnPixels;
}

int32_t TColonnesImprimableListe::DixiemesMMEnPixels(long double ALargeur) const
{
    // Dividing tenths of a millimetre by 100 gives centimetres: 250 becomes 2.5 cm.
    return DonnerConvertisseurCourant().CentimetresEnPixelsX(ALargeur / 100);
}

void TColonnesImprimableListe::SupprimerColonnes()
{
    // References and pointers to the columns end here. Declared title groups stay, and apply again
    // to a column added later under the same identifier.
    FColonnes.clear();
}

Possede<TColonneImprimable> TColonnesImprimableListe::CreerColonne() const
{
    return FairePossede<TColonneImprimable>();
}

TColonneImprimable& TColonnesImprimableListe::AjouterColonne()
{
    FColonnes.push_back(CreerColonne());
    return *FColonnes.back();
}

TColonneImprimable& TColonnesImprimableListe::AjouterColonne(int32_t AIdentifiant, int32_t ALargeurPixel,
                                                   TypeOptionsColonne AOptionsColonne)
{
    // Measured before the new column is appended, so that its own width is not counted.
    const int32_t utilisee = LargeurDesColonnes();
    int32_t largeur = ALargeurPixel;
    if (!(AOptionsColonne & impHorsCadreAutorise)) {
        // With 1000 visible and 700 used, a request for 400 is cut to 300. Once a column allowed
        // past the frame has taken the sum above 1000, the remainder would be negative, hence the
        // separate case giving 0.
        if (utilisee > LargeurVisible())
            largeur = 0;
        else if (utilisee + largeur > LargeurVisible())
            largeur = LargeurVisible() - utilisee;
    }
    TColonneImprimable& colonne = AjouterColonne();
    colonne.Identifiant = AIdentifiant;
    colonne.LargeurEnPixels = largeur;
    colonne.OptionsColonne = AOptionsColonne;
    return colonne;
}

TColonneImprimable& TColonnesImprimableListe::AjouterColonneMM(int32_t AIdentifiant, long double ALargeurMM,
                                                     TypeOptionsColonne AOptionsColonne)
{
    return AjouterColonne(AIdentifiant, DixiemesMMEnPixels(ALargeurMM), AOptionsColonne);
}

TColonneImprimable& TColonnesImprimableListe::InsererColonne(int32_t APosition)
{
    // A position equal to the number of columns is accepted and appends.
    if (APosition < 0 || APosition > GetNbColonnes())
        throw EListError(QStringLiteral("Position de colonne hors limites : %1").arg(APosition));
    auto it = FColonnes.insert(FColonnes.begin() + APosition, CreerColonne());
    return **it;
}

int32_t TColonnesImprimableListe::GetNumColonneParIdent(int32_t AIdent) const
{
    // When two columns share an identifier, the first in print order is found.
    for (int32_t i = 0; i < GetNbColonnes(); ++i) {
        if (FColonnes[size_t(i)]->Identifiant == AIdent)
            return i;
    }
    return -1;
}

TColonneImprimable& TColonnesImprimableListe::GetColonneParNum(int32_t ANum) const
{
    if (ANum < 0 || ANum >= GetNbColonnes())
        throw EListError(QStringLiteral("Numéro de colonne hors limites : %1").arg(ANum));
    return *FColonnes[size_t(ANum)];
}

TColonneImprimable* TColonnesImprimableListe::GetColonneParIdent(int32_t AIdent) const
{
    const int32_t num = GetNumColonneParIdent(AIdent);
    return num < 0 ? nullptr : FColonnes[size_t(num)].get();
}

std::vector<int32_t> TColonnesImprimableListe::GetListeIdentifiants() const
{
    std::vector<int32_t> identifiants;
    identifiants.reserve(FColonnes.size());
    for (const auto& colonne : FColonnes)
        identifiants.push_back(colonne->Identifiant);
    return identifiants;
}

int32_t TColonnesImprimableListe::LargeurDesColonnes() const
{
    return GetPositionColonne(GetNbColonnes());
}

bool TColonnesImprimableListe::AdapterColonnesSurLargeur()
{
    int64_t adaptatives = 0;
    int64_t fixes = 0;
    for (const auto& colonne : FColonnes) {
        if (colonne->OptionsColonne & impLargeurAdaptative)
            adaptatives += colonne->LargeurEnPixels;
        else
            fixes += colonne->LargeurEnPixels;
    }
    // Also keeps the division below from having a zero divisor, and ensures that at least one
    // adaptive column exists for derniere.
    if (adaptatives <= 0)
        return false;
    // Fixed columns wider than the block scale the adaptive ones to the overflow, never to a
    // negative width.
    const int64_t reste = std::llabs(int64_t(LargeurVisible()) - fixes);
    TColonneImprimable* derniere = nullptr;
    for (auto& colonne : FColonnes) {
        if (!(colonne->OptionsColonne & impLargeurAdaptative))
            continue;
        // With 1000 visible, 400 fixed and adaptive widths of 100 and 200, 600 is shared out as
        // 200 and 400.
        colonne->LargeurEnPixels =
            ArrondirImp(static_cast<long double>(colonne->LargeurEnPixels) * reste / static_cast<long double>(adaptatives));
        derniere = colonne.get();
    }
    // The last adaptive column absorbs the rounding.
    int64_t autres = 0;
    for (const auto& colonne : FColonnes) {
        if (colonne.get() != derniere)
            autres += colonne->LargeurEnPixels;
    }
    // Three adaptive columns of 100 on 1000 visible each come to 333; the last then takes 1000 -
    // 666 = 334, so the sum is exact.
    derniere->LargeurEnPixels = static_cast<int32_t>(std::llabs(int64_t(LargeurVisible()) - autres));
    return true;
}

void TColonnesImprimableListe::AjouterColonneDansGroupeColonnes(int32_t AIdentifiant, uint32_t AIDSurColonne,
                                                                uint32_t ARow)
{
    if (!FDefinitionGroupeColonnes)
        FDefinitionGroupeColonnes.emplace();
    // Declaring the same column again on the same title row replaces its group.
    FDefinitionGroupeColonnes->insert(CleGroupe(ARow, AIdentifiant), AIDSurColonne);
}

uint32_t TColonnesImprimableListe::GroupeColonne(uint32_t ARow, int32_t AIdentifiant) const
{
    if (!FDefinitionGroupeColonnes)
        return 0;
    return FDefinitionGroupeColonnes->value(CleGroupe(ARow, AIdentifiant), 0);
}

// The cell is the same whichever column of a group is asked for, so a caller going through the
// columns meets a merged cell once per member and can use the returned group number to draw it
// once.
uint32_t TColonnesImprimableListe::CalculerTitreColonnes(const TBlocImpression& ABloc, int32_t AIdentifiant,
                                                         uint32_t ARow, uint32_t ANombreLignes, TRect& ARect) const
{
    const int32_t num = GetNumColonneParIdent(AIdentifiant);
    int32_t premiere = num;
    int32_t derniere = num;
    uint32_t premiereLigne = ARow;
    uint32_t derniereLigne = ARow;
    uint32_t groupe = 0;
    if (FDefinitionGroupeColonnes && num >= 0) {
        groupe = GroupeColonne(ARow, AIdentifiant);
        if (groupe != 0) {
            // Only neighbours are merged: if columns 0, 1 and 3 are in group 5 and column 2 is
            // not, column 0 gives a cell over 0 and 1, and column 3 a cell of its own.
            while (premiere > 0 && GroupeColonne(ARow, GetColonneParNum(premiere - 1).Identifiant) == groupe)
                --premiere;
            while (derniere + 1 < GetNbColonnes() &&
                   GroupeColonne(ARow, GetColonneParNum(derniere + 1).Identifiant) == groupe)
                ++derniere;
        } else {
            bool dansUnGroupe = false;
            // A column grouped on another title row must leave that row to its group. With two
            // title rows, one grouped on row 1 keeps a single-row cell on row 0, while one grouped
            // nowhere covers rows 0 and 1.
            for (uint32_t ligne = 0; ligne < ANombreLignes && !dansUnGroupe; ++ligne)
                dansUnGroupe = GroupeColonne(ligne, AIdentifiant) != 0;
            if (!dansUnGroupe && ANombreLignes > 0) {
                premiereLigne = 0;
                derniereLigne = ANombreLignes - 1;
            }
        }
    }
    ARect = ABloc.GetCellulesParNombre(int32_t(premiereLigne), premiere, int32_t(derniereLigne - premiereLigne + 1),
                                       derniere - premiere + 1);
    return groupe;
}

} // namespace orv
