#include "printing/grille/CoursDansGrille.h"

#include "printing/dessin/DessinImp.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/plateforme/CanevasImp.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

namespace {

struct TCoursNumerote
{
    uint32_t Numero = 0;
    TypeCoursImp Cours;
};

// The courses in the order of an index, with their article numbers.
std::vector<TCoursNumerote> CoursDansOrdre(TIndexComparaison<TypeCoursImp>* AIndex)
{
    std::vector<TCoursNumerote> r;
    for (TypeIter<TypeCoursImp> it = AIndex->FromStart(); it.Avancer();)
        r.push_back({it.FSearch.FNumero, it.FArticle->Contenu});
    return r;
}

void EnregistrerCours(TXiCoursImp& ATable, const std::vector<TCoursNumerote>& ACours)
{
    for (const TCoursNumerote& c : ACours)
        ATable.ModifierArticle(c.Numero, c.Cours);
}

// The place intervals [Place, Place + Duree) each lane of a block holds.
struct TypeOccupationCouloirs
{
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> OccCouloirs;

    uint32_t NbCouloirs() const { return uint32_t(OccCouloirs.size()); }
    void Vider() { OccCouloirs.clear(); }
    bool Libre(uint32_t ACouloir, uint32_t ADebut, uint32_t AFin) const
    {
        if (ACouloir == 0 || ACouloir > NbCouloirs())
            return true;
        for (const auto& [debut, fin] : OccCouloirs[ACouloir - 1])
            if (ADebut < fin && debut < AFin)
                return false;
        return true;
    }
    void Occuper(uint32_t ACouloir, uint32_t ADebut, uint32_t AFin)
    {
        if (OccCouloirs.size() < ACouloir)
            OccCouloirs.resize(ACouloir);
        OccCouloirs[ACouloir - 1].emplace_back(ADebut, AFin);
    }
};

} // namespace

TCoursDansGrille::TCoursDansGrille()
{
    RecreerTableCours();
}

TCoursDansGrille::~TCoursDansGrille() = default;

void TCoursDansGrille::RecreerTableCours()
{
    FTableCoursImp = std::make_unique<TXiCoursImp>();
    FCoursCourant = false;
}

void TCoursDansGrille::SetCoordsUtiles(std::unique_ptr<TCoordsUtilesGrille> ACoordsUtiles)
{
    FCoordsUtiles = std::move(ACoordsUtiles);
}

void TCoursDansGrille::FusionnerCours(const TOptionsImprimableGrille&, TypeCelluleCours&) {}

void TCoursDansGrille::PreparerFondCoursCourant(TCanevasImp& ACanvas, const TRect& ARect,
                                                const TOptionsImprimableGrille& AOptionsGrille)
{
    TColor fond = clWhite;
    TColor texte = clBlack;
    GetCouleursCoursCourant(AOptionsGrille, fond, texte);
    TDessinImp::PeindreRect(ACanvas, ARect, fond);
    TDessinImp::EncadrerRect(ACanvas, ARect, impTraitCadre);
    ACanvas.Police.Couleur = texte;
}

void TCoursDansGrille::PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions)
{
    FCoordsUtiles->Reinitialiser();
    CalculerBlocs();
    FCoordsUtiles->ConfigurerUtiles(AOptions);
    CalculerCouloirs();
    if (AOptions.HorairesAffiches == TypeAffichageHorairesImp::impHorairesDansCours && !EstVide())
        HabillerHoraires();
    InitialiserParcours();
}

void TCoursDansGrille::CalculerBlocs()
{
    std::vector<TCoursNumerote> cours = CoursDansOrdre(FTableCoursImp->IndexParTranchePlaceEtNumeroCours);
    uint32_t compteur = 0;
    bool avecTranche = false;
    TypeTrancheImp tranche = 0;
    uint32_t finBloc = 0;
    for (size_t i = 0; i < cours.size(); ++i) {
        TypeCoursImp& c = cours[i].Cours;
        FCoordsUtiles->AjouterPlaces(c.Place, c.Duree);
        if (avecTranche && c.Tranche == tranche && c.Place < finBloc) {
            finBloc = std::max(finBloc, c.Place + c.Duree);
        } else {
            ++compteur;
            avecTranche = true;
            tranche = c.Tranche;
            FCoordsUtiles->AjouterTrancheRemplie(tranche);
            finBloc = c.Place + c.Duree;
        }
        c.IdBlocHoraire = compteur;
        if (c.IdLiaison != 0) {
            // Linked courses that start before the chain ends, or right at its end, extend it.
            uint32_t finLiee = c.Place + c.Duree;
            for (size_t j = i + 1; j < cours.size() && cours[j].Cours.Tranche == tranche; ++j) {
                const TypeCoursImp& suivant = cours[j].Cours;
                if (suivant.IdLiaison == c.IdLiaison && suivant.Place <= finLiee)
                    finLiee = std::max(finLiee, suivant.Place + suivant.Duree);
            }
            finBloc = std::max(finBloc, finLiee);
        }
    }
    EnregistrerCours(*FTableCoursImp, cours);
}

void TCoursDansGrille::CalculerCouloirs()
{
    std::vector<TCoursNumerote> cours =
        CoursDansOrdre(FTableCoursImp->IndexParIdBlocFrequenceRangChronoRangAlphaPlaceEtDuree);
    TypeOccupationCouloirs couloirs;
    size_t debutBloc = 0;
    // Given lanes count in the number of lanes so that no course is drawn outside its slot.
    uint32_t couloirMaxDonne = 0;
    const auto terminerBloc = [&](size_t AFin) {
        const uint32_t nombre = std::max({uint32_t(1), couloirs.NbCouloirs(), couloirMaxDonne});
        const bool seul = AFin - debutBloc == 1;
        for (size_t k = debutBloc; k < AFin; ++k) {
            cours[k].Cours.NombreCouloirs = nombre;
            cours[k].Cours.SeulCours = seul;
        }
    };
    for (size_t i = 0; i < cours.size(); ++i) {
        TypeCoursImp& c = cours[i].Cours;
        if (i == 0 || c.IdBlocHoraire != cours[i - 1].Cours.IdBlocHoraire) {
            if (i != 0)
                terminerBloc(i);
            debutBloc = i;
            couloirs.Vider();
            couloirMaxDonne = 0;
        }
        if (c.NumeroCouloir != 0) {
            couloirMaxDonne = std::max(couloirMaxDonne, c.NumeroCouloir);
            continue;
        }
        const uint32_t fin = c.Place + c.Duree;
        uint32_t couloir = 1;
        while (couloir <= couloirs.NbCouloirs() && !couloirs.Libre(couloir, c.Place, fin))
            ++couloir;
        c.NumeroCouloir = couloir;
        couloirs.Occuper(couloir, c.Place, fin);
        if (c.IdLiaison != 0) {
            for (size_t j = i + 1; j < cours.size() && cours[j].Cours.IdBlocHoraire == c.IdBlocHoraire; ++j) {
                TypeCoursImp& lie = cours[j].Cours;
                if (lie.IdLiaison == c.IdLiaison && lie.NumeroCouloir == 0 &&
                    couloirs.Libre(couloir, lie.Place, lie.Place + lie.Duree)) {
                    lie.NumeroCouloir = couloir;
                    couloirs.Occuper(couloir, lie.Place, lie.Place + lie.Duree);
                }
            }
        }
    }
    if (!cours.empty())
        terminerBloc(cours.size());
    EnregistrerCours(*FTableCoursImp, cours);
}

void TCoursDansGrille::HabillerHoraires()
{
    const TCoordsUtilesGrille& coords = *FCoordsUtiles;
    std::vector<uint32_t> debutsJour{coords.PlaceHoraireDebut()};
    std::vector<uint32_t> finsJour{coords.PlaceHoraireFin()};
    if (coords.BesoinLignePourJours())
        for (int32_t h = 1; h < coords.NbHoraires(); ++h)
            if (coords.Jour(-1, h) != coords.Jour(-1, h - 1)) {
                finsJour.push_back(coords.PlaceHoraire(h - 1));
                debutsJour.push_back(coords.PlaceHoraire(h));
            }
    const auto contient = [](const std::vector<uint32_t>& AEnsemble, uint32_t AValeur) {
        return std::find(AEnsemble.begin(), AEnsemble.end(), AValeur) != AEnsemble.end();
    };
    std::vector<TCoursNumerote> cours = CoursDansOrdre(FTableCoursImp->IndexParTranchePlaceEtNumeroCours);
    for (TCoursNumerote& n : cours) {
        TypeCoursImp& c = n.Cours;
        c.HabillerHoraireDebut = !contient(debutsJour, c.Place);
        c.HabillerHoraireFin = !contient(finsJour, c.Place + c.Duree - 1);
        c.DeporterHoraireFin = coords.DiscontinuiteHeures(c.Place + c.Duree);
    }
    EnregistrerCours(*FTableCoursImp, cours);
}

void TCoursDansGrille::InitialiserParcours()
{
    FCoursCourant = false;
}

bool TCoursDansGrille::CoursSuivant()
{
    TGestionCourant<TypeCoursImp>* curseur = FTableCoursImp->_Courant();
    TIndexComparaison<TypeCoursImp>* ordre = FTableCoursImp->IndexParTranchePlaceEtNumeroCours;
    FCoursCourant = FCoursCourant ? curseur->Avancer(ordre) : curseur->AccederAuPremier(ordre);
    return FCoursCourant;
}

bool TCoursDansGrille::EstVide() const
{
    return TXi::GetNombreArticles(FTableCoursImp.get()) == 0;
}

const TypeCoursImp& TCoursDansGrille::CoursCourant() const
{
    return FTableCoursImp->_Courant()->Contenu;
}

uint32_t TCoursDansGrille::NumeroCoursCourant() const
{
    return FCoursCourant ? CoursCourant().NumeroCours : 0;
}

TypeTrancheImp TCoursDansGrille::TrancheCoursCourant() const
{
    return FCoursCourant ? CoursCourant().Tranche : 0;
}

uint32_t TCoursDansGrille::DureeCoursCourant() const
{
    return FCoursCourant ? CoursCourant().Duree : 0;
}

TypeCelluleCours TCoursDansGrille::CalculerCellulesCoursCourant(const TOptionsImprimableGrille& AOptions)
{
    const TypeCoursImp& c = CoursCourant();
    TypeCelluleCours cellule;
    cellule.IndexHoraire = FCoordsUtiles->HorairePlace(c.Place);
    cellule.IndexTranche = FCoordsUtiles->IndiceTranche(c.Tranche);
    cellule.Duree = int32_t(c.Duree);
    cellule.TailleSegmentTranche = 1.0L / std::max<uint32_t>(1, c.NombreCouloirs);
    uint32_t couloir = std::max<uint32_t>(1, c.NumeroCouloir);
    if (c.SeulCours && c.Frequence > 0) {
        cellule.TailleSegmentTranche /= 2;
        if (c.Frequence == 2)
            ++couloir;
    }
    FusionnerCours(AOptions, cellule);
    cellule.DebutSegmentTranche = (couloir - 1) * cellule.TailleSegmentTranche;
    return cellule;
}

void TCoursDansGrille::HabillageHorairesCoursCourant(QString& ADebut, QString& AFin, bool& ADeporterFin) const
{
    const TypeCoursImp& c = CoursCourant();
    ADeporterFin = c.DeporterHoraireFin;
    ADebut = c.HabillerHoraireDebut ? FCoordsUtiles->GetLibelleHoraire(false, c.Place, true) : QString();
    AFin = c.HabillerHoraireFin ? FCoordsUtiles->GetLibelleHoraire(true, c.Place + c.Duree - 1, true) : QString();
}

} // namespace orv
