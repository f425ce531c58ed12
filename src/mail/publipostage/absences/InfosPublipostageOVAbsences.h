#pragma once
// TInfosPublipostageOVAbsences: the mail merge of absences. It starts from a dictionary of the
// absences by filter, each with its student's and its parents' templates, and turns the absences
// of the filter the user picks into recipients: one letter per recipient, template and student,
// listing every absence concerned, or one SMS per absence and recipient. Students come before
// parents, each kind in name order; a parent only gets what he accepts, and every recipient
// carries the template of its absences (the dialog chooses none).
//
//   TInfosPublipostageOVAbsences run(&base, nullptr);
//   run.SetMediaMessage(TypeMediaMessage::MM_SMS);
//   run.Init({{FA_Selection, ModelesMessagesAbsences(base, selection, MM_SMS)}});
//   run.RemplirDonnees();  run.ConstruireListeDestinataires(0, FA_Selection);
//
// Threads: the user-interface thread.

#include "core/objet/Interface.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/absences/ModelesAbsences.h"

#include <optional>

namespace orv {

class ISourceDonneesPublipostage;

// The templates of the absences of one filter, kept by the source entry.
class TDonneesModelesAbsences : public TObject
{
public:
    explicit TDonneesModelesAbsences(TModelesMessagesAbsences AModeles) : Modeles(std::move(AModeles)) {}
    TModelesMessagesAbsences Modeles;
};

class TInfosPublipostageOVAbsences : public TInfosPublipostageOV
{
public:
    // ASource (may be null; outlives the run) answers the display data when the dialog offers the
    // recipient filters.
    TInfosPublipostageOVAbsences(TBaseXiOV* ABase, ISourceDonneesPublipostage* ASource);
    ~TInfosPublipostageOVAbsences() override;

    // Takes the absences of the merge; called before RemplirDonnees.
    void Init(TDictionnaireAbsences ADictionnaire);
    // One recipient kind at a time, templates from the data, recipients not picked one by one.
    void InitialiserOptions();
    void CreerDonnees() override;
    void RemplirDonnees() override;
    int ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre) override;

    TypeGenreListe GenreListeAbsences() const { return FGenreListeAbsences; }
    void SetGenreListeAbsences(TypeGenreListe A) { FGenreListeAbsences = A; }
    bool ChoixFiltresDestinatairesAbsences() const { return FChoixFiltresDestinatairesAbsences; }
    void SetChoixFiltresDestinatairesAbsences(bool A) { FChoixFiltresDestinatairesAbsences = A; }
    // The filter last built held no absence with a template.
    bool SansArticleMessageReference() const { return FSansArticleMessageReference; }

private:
    ISourceDonneesPublipostage* FSource;
    TypeGenreListe FGenreListeAbsences = TypeGenreListe::GL_Aucune;
    std::optional<TDictionnaireAbsences> FPublipostageAbsences;
    bool FChoixFiltresDestinatairesAbsences = false;
    bool FSansArticleMessageReference = false;
};

} // namespace orv
