/*
 * Answers the row table's questions with fixed values, so that a test can predict a cell without
 * an open base. Two public maps set the requester names and the requests the user may process, and
 * two public counters record what was read. The methods that stand for reading a course raise
 * CoursLus, so a test can compare it before and after filling a row.
 */
#pragma once
// Test helper: the texts of the booking-request rows from small maps (the requester's name by
// request, the requests the user may process), counting what is asked of courses, so that a test
// sees whether a row read a course.

#include "domain/reservations/DemandeReservation.h"
#include "screens/demandes/lignes/TextesListeDemandes.h"

#include <map>
#include <set>

namespace orv::test {

// Texts from small maps; counts what it is asked of courses.
class TTextesListeDemandesEssai : public ITextesListeDemandes
{
public:
    QString DateEtHeure(TDateTime ADate) override { return QString::number(ADate.Valeur()); }
    QString Demandeur(const TypeDemandeReservation& ADemande) override
    {
        // Counts the readings of the requester's name only; a test can tell from it whether a row
        // was read again.
        ++Lectures;
        // A lookup with find leaves Noms unchanged; a request without an entry is named "Curie".
        const auto it = Noms.find(ADemande.Ident);
        return it == Noms.end() ? QStringLiteral("Curie") : it->second;
    }
    TColor CouleurDemandeur(const TypeDemandeReservation&) override { return 0; }
    TPlaceEtDureeDynArray PlacesEtDurees(uint32_t ADemande) override
    {
        ++CoursLus;
        // The request number goes into the slot, so two requests give distinct slots.
        return {TypePlaceEtDuree{ADemande, 2, TypeDomaine()}};
    }
    uint32_t Duree(uint32_t) override
    {
        ++CoursLus;
        return 2;
    }
    TypeInfosCoursDemande InfosCours(uint32_t) override
    {
        ++CoursLus;
        // The defaults of the structure: a simple, placed course inside the display weeks.
        return {};
    }
    std::vector<uint32_t> Typologies(uint32_t) override
    {
        ++CoursLus;
        return {};
    }
    TypeNomEtCouleur Typologie(uint32_t) override
    {
        ++CoursLus;
        return {};
    }
    // Not counted, since it takes a course type and not a request.
    QString NomTypologie(uint32_t) override { return {}; }
    TypeNomEtCouleur Matiere(uint32_t) override
    {
        ++CoursLus;
        return {QStringLiteral("Maths"), 0};
    }
    int32_t ComparaisonCoursSalle(uint32_t) override
    {
        ++CoursLus;
        return 1;
    }
    QString TexteDuree(uint32_t APlaces) override { return QStringLiteral("%1h").arg(APlaces); }
    bool DureeTapee(const QString& ATexte, uint32_t& APlaces) override
    {
        bool ok = false;
        // Reads a plain number here, not a clock time: "3" gives 3. A failed conversion writes 0.
        APlaces = ATexte.toUInt(&ok);
        return ok;
    }
    QString Creneau(const TypePlaceEtDuree& P) override { return QStringLiteral("place %1").arg(P.Place); }
    QString CreneauDemande(uint32_t ADemande) override
    {
        // Counted, unlike Creneau, which only formats a slot the caller already holds.
        ++CoursLus;
        return QStringLiteral("place %1").arg(ADemande);
    }
    QStringList Diplomes(uint32_t) override { return {QStringLiteral("6A"), QStringLiteral("6B")}; }
    QString SousFamilles(uint32_t) override { return {}; }
    TypeNomEtCouleur Site(uint32_t) override { return {}; }
    QString CalendrierEtPeriode(uint32_t) override { return QStringLiteral("P1"); }
    QStringList SallesDemandees(uint32_t) override { return {}; }
    QString SallesAffectees(uint32_t) override
    {
        ++CoursLus;
        return {};
    }
    TListeNomEtCouleur Destinataires(uint32_t) override { return {}; }
    QString TraiteePar(const TypeDemandeReservation&) override { return {}; }
    QString TransfereePar(const TypeDemandeReservation&) override { return {}; }
    bool UtilisateurExiste(uint32_t) override { return true; }
    QString TexteComparaison(int32_t) override { return {}; }
    QString TexteEtat(TypeEtatDemandeReservation AEtat) override { return QStringLiteral("etat %1").arg(int(AEtat)); }
    TypeParametresAffichage ParametresMatieres() override { return {}; }
    // With the set left empty, no request may be processed.
    bool EstModifiable(uint32_t ADemande) override { return Modifiables.count(ADemande) != 0; }

    std::map<uint32_t, QString> Noms;
    std::set<uint32_t> Modifiables;
    // Nothing here resets the counters; a test does it or compares differences.
    int CoursLus = 0;
    int Lectures = 0;
};

} // namespace orv::test
