#pragma once
// For tests and benches: a grid model whose courses are given in code, a diagnosis engine that
// answers as told, a controller that records the placements asked of it, and a subscriber that
// writes down what it hears.
//
//   TInfoCommuneGrille commune(FabriqueDiagnosticEssai(&etat));
//   TInfoGrilleEssai grille(&commune);
//   grille.Dimensionner({0, 1}, {0}, {1, 2}, 8, 0);
//   grille.Cours = {{10, PositionEssai(0, 2, 3, {1, 2})}};
//   grille.RecalculerBlocs(true, true);

#include "controls/grillemodele/AbonneDiagnostic.h"
#include "controls/grillemodele/ActionneurGrilleDiagnoPlus.h"
#include "controls/grillemodele/DiagnosticGrille.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/PositionGrille.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orv::test {

// A position on one day: rows ADebut to ADebut + ADuree - 1, the slices, lane 0 unless given.
inline TypePosition PositionEssai(TypePlage APlage, TypeHoraire ADebut, TypeHoraire ADuree,
                                  std::initializer_list<int32_t> ATranches, TypeCouloirs ACouloirs = Couloir(0))
{
    TypePosition p;
    ConstruirePosition(p, std::vector<int32_t>(ATranches), ADuree, ADebut, APlage, ACouloirs);
    return p;
}

// A course information with a parent and a validity the test sets.
class TInfoCoursEssai : public TInfoCours
{
public:
    using TInfoCours::TInfoCours;
    uint32_t NumeroRefPere() const override { return Pere; }
    bool EstRefValide() const override { return Valide; }

    uint32_t Pere = 0;
    bool Valide = true;
};

// A course the test model declares.
struct TCoursEssai
{
    uint32_t Numero = 0;
    TypePosition Position;
    uint32_t Pere = 0;
};

// A grid model declaring the courses of its list, every block with the mark asked.
class TInfoGrilleEssai : public TInfoGrille
{
public:
    using TInfoGrille::TInfoGrille;

    void DeclarerBlocs() override
    {
        for (const TCoursEssai& c : Cours) {
            auto info = FairePossede<TInfoCoursEssai>(c.Numero, c.Position);
            info->Pere = c.Pere;
            AjouterCours(std::move(info), MarqueDeclaration);
        }
    }
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override
    {
        return FairePossede<TInfoCoursEssai>(ANumeroRef, APosition);
    }
    void RecalculerCaches(int32_t ARaison) override { RaisonsCaches.push_back(ARaison); }

    std::vector<TCoursEssai> Cours;
    TypeMarqueBloc MarqueDeclaration = TypeMarqueBloc::cBlocNormal;
    std::vector<int32_t> RaisonsCaches;
};

// What the diagnosis engine of the tests answers and saw; owned by the test, shared by the
// engines the factory makes.
struct TEtatDiagnosticEssai
{
    TypePosition MeilleurePlace;
    bool AccepteRetaillage = true;
    int32_t NbDiagnostics = 0;
    int32_t NbMoteursCrees = 0;
    IContexteGrille* DernierContexte = nullptr;
};

class TDiagnosticGrilleEssai : public TDiagnosticGrille
{
public:
    TDiagnosticGrilleEssai(IContexteGrille* AContexte, TEtatDiagnosticEssai* AEtat) : TDiagnosticGrille(AContexte), FEtat(AEtat)
    {
        ++FEtat->NbMoteursCrees;
        FEtat->DernierContexte = AContexte;
    }
    bool ValiderRetaillage(const TypePosition&, const TInfoCours*) override { return FEtat->AccepteRetaillage; }
    void Diagnostiquer(TInfoCours*, const TypePosition&) override { ++FEtat->NbDiagnostics; }
    TypePosition DiagnostiquerMarqueur(const TMarqueur& AMarqueur) override
    {
        TDiagnosticGrille::DiagnostiquerMarqueur(AMarqueur);
        return FEtat->MeilleurePlace;
    }

private:
    TEtatDiagnosticEssai* FEtat;
};

inline TFabriqueDiagnosticGrille FabriqueDiagnosticEssai(TEtatDiagnosticEssai* AEtat)
{
    return [AEtat](IContexteGrille* AContexte) { return FairePossede<TDiagnosticGrilleEssai>(AContexte, AEtat); };
}

// A controller whose placements answer the number the test sets (0: nothing placed) and whose
// hand-drawn courses get number NumeroCoursManuel.
class TActionneurGrilleEssai : public TActionneurGrilleDiagnoPlus
{
public:
    using TActionneurGrilleDiagnoPlus::TActionneurGrilleDiagnoPlus;

    void PlacerCours(uint32_t ANumeroRef, const TypePosition& APositionAvant, TypeReselectionCours& ASelection, bool,
                     TypePlacabiliteInfoCours, const TypePosition& APositionApres) override
    {
        NumeroPlace = ANumeroRef;
        PositionAvant = APositionAvant;
        PositionApres = APositionApres;
        ASelection.NumeroCours = NumeroReselection;
    }
    Possede<TInfoCours> CreerCoursManuel(const TypePosition& APosition) override
    {
        return FairePossede<TInfoCoursEssai>(NumeroCoursManuel, APosition);
    }
    bool CreationPossible(const TypeCelluleMaster&, const std::vector<int32_t>&, QString& AHint) override
    {
        AHint = CreationPossibleReponse ? QString() : QStringLiteral("refusé");
        return CreationPossibleReponse;
    }

    uint32_t NumeroReselection = 0;
    uint32_t NumeroPlace = 0;
    TypePosition PositionAvant, PositionApres;
    uint32_t NumeroCoursManuel = 9000;
    bool CreationPossibleReponse = true;
};

// A subscriber noting each notification as a line ("marque 1: 10/2 11/2", "diag 2", ...).
class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneDiagnostic
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAbonneDiagnostic)

    explicit TAbonneEssai(QString ANom = {}, bool AReponseDiagnostic = true) : Nom(std::move(ANom)), ReponseDiagnostic(AReponseDiagnostic) {}

    void ApresSelectionOuMarque(TFournisseurMarqueursGrille*, const TypeInfosBlocs& ABlocs, IContexteGrille*,
                                TypeMarqueBloc AMarque) override
    {
        Noter(QStringLiteral("marque %1:").arg(int(AMarque)) + Blocs(ABlocs));
    }
    void ApresDeselectionComplete(TFournisseurMarqueursGrille*, const TypeInfosBlocs& ABlocs, IContexteGrille*) override
    {
        Noter(QStringLiteral("deselection:") + Blocs(ABlocs));
    }
    bool ApresDiagnostic(TFournisseurMarqueursGrille*, TypeEnDiagnostic AEtat, IContexteGrille*) override
    {
        Noter(QStringLiteral("diag %1").arg(int(AEtat)));
        return ReponseDiagnostic;
    }
    void EviterRect(TFournisseurMarqueursGrille*, const QRect&) override { Noter(QStringLiteral("eviter")); }
    void AvantDestructionGrille(TFournisseurMarqueursGrille*) override { Noter(QStringLiteral("destruction")); }
    void ApresCreationCoursTmp(TFournisseurMarqueursGrille*, uint32_t ANumero, TypePlacabiliteInfoCours ARaison) override
    {
        Noter(QStringLiteral("tmp %1 %2").arg(ANumero).arg(int(ARaison)));
    }

    QString Nom;
    bool ReponseDiagnostic;
    QStringList Journal;
    // Shared by several subscribers to see the order in which they were told.
    QStringList* JournalCommun = nullptr;

private:
    void Noter(const QString& ALigne)
    {
        Journal << ALigne;
        if (JournalCommun)
            *JournalCommun << Nom + QStringLiteral(" ") + ALigne;
    }
    static QString Blocs(const TypeInfosBlocs& ABlocs)
    {
        QString r;
        for (const TInfoBloc* b : ABlocs)
            r += QStringLiteral(" %1/%2").arg(b->InfoCours ? b->InfoCours->NumeroRef : 0u).arg(b->Tranche);
        return r;
    }
};

} // namespace orv::test
