/*
 * Keeps two sets of settings in plain fields that a test can preset and read back. Each setter of
 * the placement settings goes through one private template that counts the write, then stores or
 * refuses it. Each operation of the lunch-break service hands its name, its arguments as text and
 * a closure that does the write to Noter. The world passes its own Bloc to that service by
 * reference, so a change made through the service interface is at once visible in the world's
 * block.
 */
#pragma once
// For tests and benches of the preferences pages: the user's placement settings in memory, with
// a switch that makes every write refuse; a lunch-break service that notes each call ("PauseActive
// 1 0", "PausePlace 2 6", "EspacementMinimumClasse 1", "RegroupementAutourDP 1") and writes the
// block, or raises for the operations named in Refuser; and the establishment world of the
// settings pages over that service.

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"
#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"
#include "screens/planning/preferences/ParametresPlacement.h"
#include "screens/testing/JournalOperationsEssai.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <QSet>
#include <QStringList>

namespace orv::test {

class TParametresPlacementEssai final : public IParametresPlacement
{
public:
    TypeEtatCours EtatPourCoursPoseManuellement() const override { return Etat; }
    bool SetEtatPourCoursPoseManuellement(TypeEtatCours A) override { return Ecrire(Etat, A); }
    // AMono picks which of two independent sets is read; each of the two setters below writes one
    // of them and leaves the other as it was.
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif(bool AMono) const override { return AMono ? Mono : Multi; }
    bool SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& A) override { return Ecrire(Mono, A); }
    bool SetEtatsOuLeVerrouillageEstActifEnMutli(const TypeEnsembleEtatCours& A) override { return Ecrire(Multi, A); }
    bool ArretSur1erEchec() const override { return Arret; }
    bool SetArretSur1erEchec(bool A) override { return Ecrire(Arret, A); }
    bool FractionnerCoursFixes() const override { return Fractionner; }
    bool SetFractionnerCoursFixes(bool A) override { return Ecrire(Fractionner, A); }
    bool PlacementAutoAvecResoluteur() const override { return Resoluteur; }
    bool SetPlacementAutoAvecResoluteur(bool A) override { return Ecrire(Resoluteur, A); }
    bool PlacementSurJourFerie() const override { return Ferie; }
    bool SetPlacementSurJourFerie(bool A) override { return Ecrire(Ferie, A); }
    TypePonderationsCalculateur PonderationsCalculateur() const override { return Ponderations; }
    bool SetPonderationsCalculateur(const TypePonderationsCalculateur& A) override { return Ecrire(Ponderations, A); }

    // These fields are public so that a test can set a starting state directly; only the setters
    // go through Ecrire, so presetting a field does not move Ecritures.
    TypeEtatCours Etat = TypeEtatCours::Pose;
    TypeEnsembleEtatCours Mono;
    TypeEnsembleEtatCours Multi{TypeEtatCours::Impose};
    bool Arret = false;
    bool Fractionner = false;
    bool Resoluteur = false;
    bool Ferie = false;
    TypePonderationsCalculateur Ponderations = PonderationsCalculateurParDefaut();
    bool Refuser = false;
    // Counts attempts, refused ones included: one accepted write followed by one refused leaves 2
    // here.
    int Ecritures = 0;

private:
    // T is deduced from both parameters, so a setter only compiles when its value has exactly the
    // type of the field it writes.
    template <class T>
    bool Ecrire(T& AChamp, const T& AValeur)
    {
        ++Ecritures;
        // On refusal the field keeps its former value and the caller gets false, so a page can be
        // checked for falling back to what is really stored.
        if (Refuser)
            return false;
        AChamp = AValeur;
        return true;
    }
};

class TServiceIntercoursEssai : public TObjetInterfacable,
                                public virtual IServiceDemiPension,
                                public TJournalOperationsEssai
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDemiPension)

    explicit TServiceIntercoursEssai(TParametresDemiPension& ABloc) : Bloc(ABloc) {}

    // The closure captures A and this by reference, so it is valid only while this call runs. The
    // bool is promoted to an integer by QString::number and reads "1" or "0" in the journal.
    void ModifierActivation(bool A) override { Noter(QStringLiteral("Activation"), QString::number(A), [&] { Bloc.FActivation = A; }); }
    void ModifierDebut(uint32_t A) override { Noter(QStringLiteral("Debut"), QString::number(A), [&] { Bloc.FDebut = A; }); }
    void ModifierFin(uint32_t A) override { Noter(QStringLiteral("Fin"), QString::number(A), [&] { Bloc.FFin = A; }); }
    void ModifierDureeService(uint32_t A) override { Noter(QStringLiteral("DureeService"), QString::number(A), [&] { Bloc.FDuree = A; }); }
    void ModifierGenresRessources(const TypeGenresRessourcesEx& A) override
    {
        // The set is noted as the decimal number of its Bits, while the block receives the set
        // itself.
        Noter(QStringLiteral("GenresRessources"), QString::number(A.Bits), [&] { Bloc.FGenresRessources = A; });
    }
    void ModifierRegroupementAutourDP(bool A) override
    {
        Noter(QStringLiteral("RegroupementAutourDP"), QString::number(A), [&] { Bloc.FRegroupementAutourDP = A; });
    }
    void ModifierEspacementMinimumClasse(uint32_t A) override
    {
        Noter(QStringLiteral("EspacementMinimumClasse"), QString::number(A), [&] { Bloc.FEspacementMinimumClasse = A; });
    }
    void ModifierEspacementMinimumProfesseur(uint32_t A) override
    {
        Noter(QStringLiteral("EspacementMinimumProfesseur"), QString::number(A), [&] { Bloc.FEspacementMinimumProfesseur = A; });
    }
    void ModifierPlaceDemiJournee(uint32_t A) override
    {
        Noter(QStringLiteral("PlaceDemiJournee"), QString::number(A), [&] { Bloc.FPlaceDemiJournee = A; });
    }
    // P counts from 1 and the array from 0: ModifierPauseActive(1, false) is noted "1 0" and
    // clears slot 0. P must therefore be at least 1 and within the block's pauses.
    void ModifierPauseActive(int32_t P, bool A) override
    {
        Noter(QStringLiteral("PauseActive"), QStringLiteral("%1 %2").arg(P).arg(A), [&] { Bloc.FPauseActive[P - 1] = A; });
    }
    // The block keeps a place on 8 bits while the journal shows the argument as it came, so the
    // two agree for places up to 255. ModifierPausePlace(2, 6) notes "2 6" and puts 6 in slot 1.
    void ModifierPausePlace(int32_t P, uint32_t A) override
    {
        Noter(QStringLiteral("PausePlace"), QStringLiteral("%1 %2").arg(P).arg(A), [&] { Bloc.FPausePlace[P - 1] = uint8_t(A); });
    }

    // Held by reference and not owned: the block must outlive the service, including any pointer
    // to the service that a page still holds.
    TParametresDemiPension& Bloc;
    // Its journal: Appels, and Refuser naming the operations ("PauseActive", "PausePlace"…) that
    // raise.
};

// The establishment world over the noting service; 20 places a day, 2 an hour.
class TMondeIntercoursEssai : public TMondeParametresEtablissementEssai
{
public:
    // Bloc comes from the base class, which is built before the members, so the reference given to
    // the service is already valid here.
    TMondeIntercoursEssai() : Intercours(CreerPartage<TServiceIntercoursEssai>(Bloc))
    {
        // Gives every pause the same known start: after ModifierPausePlace(2, 6), slot 1 holds 6
        // and the others still hold 255.
        for (int i = 0; i < TParametresDemiPension::NombrePauses; ++i)
            Bloc.FPausePlace[i] = 255;
    }
    // Each call wraps the same object, so whatever asks for the service shares one journal and one
    // block.
    IPtr<IServiceDemiPension> ServiceDemiPension() override { return IPtr<IServiceDemiPension>(Intercours.get()); }

    // Typed as the concrete class, so that a test reaches the journal and Refuser, which the
    // interface does not offer.
    IPtr<TServiceIntercoursEssai> Intercours;
};

} // namespace orv::test
