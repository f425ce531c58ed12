#pragma once
// What the tick-and-expand dialog and its teacher variant are handed: the source of the rows,
// the access mode, the sort the user chose last (kept by the caller from one dialog to the
// next), and, for the teachers, their selection, their preferred diplomas, the two service calls
// (each answers the teachers it could not change), their names, the alert, the waiting box and
// the refresh of the teacher list.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct ISourcePartiesDiplome;

struct TContexteSelectionDiplomes
{
    ISourcePartiesDiplome* Source = nullptr;
    std::function<bool()> ModeConsultation;
    // The sort chosen (0 by assignment, -1 by name, -2 by number of students, a family number);
    // null: each dialog starts by assignment.
    int32_t* TriChoisi = nullptr;

    std::function<std::vector<uint32_t>()> ProfesseursSelectionnes;
    std::function<std::vector<uint32_t>(uint32_t AProfesseur)> DiplomesDeProfesseur;
    // The teachers a call could not change, and the service's reason (empty when none).
    struct TRefusDiplome
    {
        std::vector<uint32_t> Professeurs;
        QString Raison;
    };
    using TModificationDiplome =
        std::function<TRefusDiplome(const std::vector<uint32_t>& AProfesseurs, uint32_t ADiplome)>;
    TModificationDiplome AjouterDiplome, SupprimerDiplome;
    std::function<QString(uint32_t AProfesseur)> NomProfesseur;
    std::function<void(const QString& AMessage)> Alerter;
    // Runs the work under an indeterminate waiting box; run directly when not given.
    std::function<void(const std::function<void()>& ATravail)> AvecPatience;
    std::function<void()> MettreAJourListe;

    bool Consultation() const { return ModeConsultation && ModeConsultation(); }
};

} // namespace orv
