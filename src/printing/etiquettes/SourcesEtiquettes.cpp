/*
 * Maps label positions to people and builds the text of a person's label. Positions run in row
 * order whatever the filling order, so PersonneEtiquette converts a position into a person, and
 * NombrePositionsEtiquettes says how far the walk must go to reach everyone.
 * RemplirSourcesEtiquettes takes that count and starts the walk, Avancer moves it, and
 * GenererContenu reads the person's record from the base. GenererContenu does not depend on the
 * walk's state: it takes a person's number, not a position.
 */
#include "printing/etiquettes/SourcesEtiquettes.h"

#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/ressources/Ressource.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/options/OptionsEtiquette.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;
using P = TypePositionInfoCours;

// At least 1, like ParColonne, because the position arithmetic divides by both.
int32_t ParLigne(const TOptionsImprimableEtiquette& AOptions)
{
    return std::max(1, AOptions.RenduPlanche().EtiquettesParLigne());
}

int32_t ParColonne(const TOptionsImprimableEtiquette& AOptions)
{
    return std::max(1, AOptions.RenduPlanche().EtiquettesParColonne());
}

// The name, the address lines that are not empty, the postal code and the town after it.
struct TAdresseEtiquette
{
    QString Nom;
    const TypeAdresse* Adresse = nullptr;
};

// The parts present, trimmed, a blank between two.
QString Joindre(std::initializer_list<QString> AParties)
{
    QStringList presentes;
    for (const QString& p : AParties)
        if (!p.trimmed().isEmpty())
            presentes << p.trimmed();
    return presentes.join(QLatin1Char(' '));
}

} // namespace

// With 3 labels a row and 8 a column, position 29 gives sheet 28 / 24 = 1, column 28 % 3 + 1 = 2
// and row (29 - 24 + 2) / 3 = 2. APosition must be at least 1.
TPlaceEtiquette PlaceEtiquette(int32_t APosition, const TOptionsImprimableEtiquette& AOptions)
{
    const int32_t l = ParLigne(AOptions);
    const int32_t d = l * ParColonne(AOptions);
    TPlaceEtiquette place;
    place.Planche = (APosition - 1) / d;
    place.Colonne = (APosition - 1) % l + 1;
    place.Ligne = (APosition - place.Planche * d + l - 1) / l;
    return place;
}

int32_t PersonneEtiquette(int32_t APosition, const TOptionsImprimableEtiquette& AOptions)
{
    if (AOptions.OrdreParcours == TypeOrdreParcoursEtiquette::opGaucheADroite)
        return APosition;
    const TPlaceEtiquette place = PlaceEtiquette(APosition, AOptions);
    const int32_t c = ParColonne(AOptions);
    // The people of the sheets before, then those of the full columns to the left, then the row.
    // Position 29 of the 3 by 8 sheet (sheet 1, column 2, row 2) prints person 24 + 8 + 2 = 34.
    return place.Planche * ParLigne(AOptions) * c + (place.Colonne - 1) * c + place.Ligne;
}

int32_t NombrePositionsEtiquettes(int32_t ANombrePersonnes, const TOptionsImprimableEtiquette& AOptions)
{
    if (ANombrePersonnes <= 0)
        return 0;
    if (AOptions.OrdreParcours == TypeOrdreParcoursEtiquette::opGaucheADroite)
        return ANombrePersonnes;
    const int32_t l = ParLigne(AOptions);
    const int32_t c = ParColonne(AOptions);
    const int32_t d = l * c;
    const int32_t pleines = ANombrePersonnes / d;
    const int32_t reste = ANombrePersonnes - pleines * d;
    // The last sheet is filled column by column: its last row-order position that gets a label.
    int32_t derniere = 0;
    // The last person is not always at the last position, so the maximum is taken over the whole
    // rest. On a 3 by 8 sheet, 10 people give 22 positions: person 8 ends the first column at 7 *
    // 3 + 1 = 22, while person 10 is at position 5.
    for (int32_t k = 1; k <= reste; ++k) {
        const int32_t colonne = (k - 1) / c + 1;
        const int32_t ligne = (k - 1) % c + 1;
        derniere = std::max(derniere, (ligne - 1) * l + colonne);
    }
    return pleines * d + derniere;
}

// ---- the walk

void TSourcesEtiquettes::Vider()
{
    FNombreEtiquettes = 0;
    FIndiceEtiquetteCourante = 0;
    FEstEpuise = true;
}

TypeInfosCours TSourcesEtiquettes::GenererContenu(int32_t, const TOptionsImprimableEtiquette&) const
{
    return {};
}

void TSourcesEtiquettes::Commencer(int32_t ANombreEtiquettes)
{
    FNombreEtiquettes = std::max(0, ANombreEtiquettes);
    FIndiceEtiquetteCourante = 0;
    FEstEpuise = false;
    // The index starts at 0, so this first step puts the walk at position 1, or exhausts it at
    // once when there is nothing to walk.
    Avancer();
}

// Once the walk is exhausted the index is back at 0, and with labels to walk a further call would
// start again at position 1; callers must test EstEpuise before moving on.
void TSourcesEtiquettes::Avancer()
{
    if (FNombreEtiquettes <= 0)
        FEstEpuise = true;
    else {
        ++FIndiceEtiquetteCourante;
        FEstEpuise = FIndiceEtiquetteCourante > FNombreEtiquettes;
    }
    if (FEstEpuise)
        FIndiceEtiquetteCourante = 0;
}

// ---- the people

TRessourceEtiquettes::TRessourceEtiquettes(const TBaseXiOV* ABase) : FBase(ABase) {}

TRessourceEtiquettes::~TRessourceEtiquettes() = default;

void TRessourceEtiquettes::SetRessources(const TTableRessourcesImp* ATable)
{
    if (!ATable) {
        FTableRessources.reset();
        return;
    }
    // A new table replaces the former one, so people do not add up from call to call. The walk
    // keeps its old count until RemplirSourcesEtiquettes is called again.
    FTableRessources = FairePossede<TTableRessourcesImp>(16);
    FTableRessources->Add(*ATable);
}

void TRessourceEtiquettes::Vider()
{
    TSourcesEtiquettes::Vider();
    if (FTableRessources)
        FTableRessources->Vider();
}

int32_t TRessourceEtiquettes::RemplirSourcesEtiquettes(const TOptionsImprimableEtiquette& AOptions)
{
    const int32_t n = FTableRessources ? NombrePositionsEtiquettes(FTableRessources->NbElements(), AOptions) : 0;
    Commencer(n);
    return n;
}

TypeInfosCours TRessourceEtiquettes::GenererContenu(int32_t APersonne, const TOptionsImprimableEtiquette& AOptions) const
{
    TypeInfosCours lignes;
    // A person above the count is a normal case: when filled by columns, the walk crosses
    // positions that receive nobody, and their label stays empty.
    if (!FBase || !FTableRessources || APersonne < 1 || APersonne > FTableRessources->NbElements())
        return lignes;
    const uint32_t numero = FTableRessources->LireNumero(APersonne - 1);
    TAdresseEtiquette a;
    QString civilite;
    // These records are declared outside the switch because a.Adresse points into one of them and
    // is read after it.
    TypeRessource ressource;
    TypeEleve eleve;
    TypeResponsable responsable;
    switch (FTableRessources->LireGenre(APersonne - 1)) {
    case G::ProfesseurImp:
        // The kind is checked as well as the number: a resource that is not a teacher gives an
        // empty label. A missing civility does not, the name is then printed without it.
        if (FBase->XiRessource() && FBase->XiRessource()->TryGet(numero, ressource) &&
            ressource.Genre == TypeGenreRessource::Professeur) {
            TypeCivilite c;
            if (ressource.NumeroCivilite != 0 && FBase->XiCivilite() && FBase->XiCivilite()->TryGet(ressource.NumeroCivilite, c))
                civilite = c.Nom;
            a = {Joindre({civilite, ressource.Nom, ressource.Prenom}), &ressource.Adresse};
        }
        break;
    case G::EleveImp:
        if (FBase->XiEleve() && FBase->XiEleve()->TryGet(numero, eleve))
            a = {Joindre({eleve.Nom, eleve.Prenom}), &eleve.Adresse};
        break;
    case G::ParentImp:
        if (FBase->XiResponsable() && FBase->XiResponsable()->TryGet(numero, responsable))
            a = {Joindre({responsable.Nom, responsable.Prenoms}), &responsable.Adresse};
        break;
    default:
        break;
    }
    // Still null for an unhandled kind, a missing table or a record not found. A record found with
    // a blank address goes on and gives at least its name, if it has one.
    if (!a.Adresse)
        return lignes;
    lignes.reserve(15);
    const TFontStyles style = AOptions.RenduEtiquette().AvecStyleBold ? TFontStyles(fsBold) : TFontStyles(0);
    const auto ajouter = [&](const QString& ATexte, P APosition) {
        const QString texte = ATexte.trimmed();
        if (!texte.isEmpty())
            lignes.push_back({texte, style, APosition});
    };
    ajouter(a.Nom, P::impPosDebutLigne);
    const size_t avantAdresse = lignes.size();
    // The line start goes to the first address line kept, not to Adresse1: if Adresse1 is blank
    // nothing has been added yet, and Adresse2 takes that position.
    for (const QString* ligne : {&a.Adresse->Adresse1, &a.Adresse->Adresse2, &a.Adresse->Adresse3, &a.Adresse->Adresse4})
        ajouter(*ligne, lignes.size() == avantAdresse ? P::impPosDebutLigne : P::impPosPremierDuGenre);
    ajouter(a.Adresse->CodePostal, P::impPosDebutLigne);
    if (a.Adresse->Ville != 0 && FBase->XiLieu())
        ajouter(FBase->XiLieu()->GetLibelle(a.Adresse->Ville), P::impPosSuivantDuGenre);
    return lignes;
}

} // namespace orv
