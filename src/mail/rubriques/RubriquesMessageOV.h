#pragma once
// TRubriquesMessageOV: the catalogue of the merge fields of the timetable data. A message gets the
// generic fields, the fields of its recipient kind (a parent's letter about absences also names
// the student), and the absence fields for the category CM_Absence; TRubriquesMessageSMS is the
// same catalogue for SMS (fewer fields). The identifiers-and-passwords family belongs to no
// catalogue: it only feeds the list of tags the spell checker ignores. The base, the connected
// user's administration of the profile and today's date are handed in.
//
//   TRubriquesMessageOV catalogue(contexte);
//   catalogue.Init(GIM_Parent, CM_Absence, MM_Lettre);     // rebuilt on every call
//   Possede<TBaliseIgnore> ignore = catalogue.ConstruireBaliseIgnore();   // kept by the editor

#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/Rubriques.h"

#include <QDate>

#include <functional>

namespace orv {

class TBaseXiOV;

struct TContexteRubriques
{
    TBaseXiOV* Base = nullptr;
    // Whether the connected user administers the current server profile (passwords in clear).
    std::function<bool()> EstAdministrateurDuProfil;
    // Today, for the date field; the system's date when not given.
    std::function<QDate()> Aujourdhui;
};

class TRubriquesMessageOV : public TRubriquesCourrier
{
public:
    explicit TRubriquesMessageOV(TContexteRubriques AContexte) : FContexte(std::move(AContexte)) {}

    void Init(TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
              TypeMediaMessage AMediaMessage) override;
    TRubriques* GetRubriques() const override;

    // The tags of every family of this catalogue's medium (the students' envelope field aside),
    // the identifiers and passwords of teachers and students included.
    virtual Possede<TBaliseIgnore> ConstruireBaliseIgnore() const;

    const TContexteRubriques& Contexte() const { return FContexte; }

private:
    TContexteRubriques FContexte;
};

class TRubriquesMessageSMS : public TRubriquesMessageOV
{
public:
    explicit TRubriquesMessageSMS(TContexteRubriques AContexte);
    Possede<TBaliseIgnore> ConstruireBaliseIgnore() const override;
};

} // namespace orv
