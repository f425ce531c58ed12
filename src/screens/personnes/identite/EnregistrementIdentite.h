#pragma once
// Saving an identity edited on a private copy: the stored record is read again, and each field
// whose copy differs is sent by its own service operation, in the fields' order; a refusal does
// not stop the fields that follow. The outcome names every field not saved with the refusal the
// service gave and its reason, so that the dialog tells the user what was kept and why the rest
// was not.
//
//   TBilanIdentite bilan = EnregistrerIdentiteEleve(numero, copie, monde);
//   if (bilan.AvecEchec()) monde.Message(TexteBilanIdentite(bilan, KIdentiteEleve), QString());

#include "screens/personnes/identite/ChampsIdentite.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeEleve;
struct TypeRessource;

// Why the service did not store a field.
enum class TypeRefusIdentite : uint8_t {
    Aucun,
    // Another person already has this name, first name and birth date.
    IdentiteExistante,
    // Another student already has this national number.
    NumeroNationalExistant,
    // The connected user may not change this person.
    DroitsInsuffisants,
    // Any other refusal.
    Autre,
};

// What the store answers for one field sent: the kind of refusal (Aucun when it was saved) and
// the service's reason, empty when the service gave none beyond the kind.
struct TReponseChampIdentite
{
    TypeRefusIdentite Refus = TypeRefusIdentite::Aucun;
    QString Raison;
};

// The stores of one person kind, as the dialogs see them; the program answers them through the
// client wrappers of the services, tests with recording fakes.
struct IEnregistreurIdentiteEleve
{
    virtual ~IEnregistreurIdentiteEleve() = default;
    // The stored record; false when the student no longer exists.
    virtual bool LireEleve(uint32_t ANumeroEleve, TypeEleve& AEleve) = 0;
    // Sends the field's value of the copy by its operation.
    virtual TReponseChampIdentite ModifierChamp(uint32_t ANumeroEleve, TypeChampIdentiteEleve AChamp,
                                                const TypeEleve& ACopie) = 0;
};

struct IEnregistreurIdentiteProfesseur
{
    virtual ~IEnregistreurIdentiteProfesseur() = default;
    virtual bool LireProfesseur(uint32_t ANumeroProfesseur, TypeRessource& AProfesseur) = 0;
    virtual TReponseChampIdentite ModifierChamp(uint32_t ANumeroProfesseur, TypeChampIdentiteProfesseur AChamp,
                                                const TypeRessource& ACopie) = 0;
};

// A field not saved.
struct TypeChampRefuse
{
    QString Libelle;
    TypeRefusIdentite Refus = TypeRefusIdentite::Autre;
    // The service's reason (may be empty).
    QString Raison;
};

struct TBilanIdentite
{
    // The person vanished before "Valider": nothing was sent.
    bool PersonneDisparue = false;
    std::vector<TypeChampRefuse> Refuses;
    // The operations sent, in order.
    std::vector<QString> Operations;

    bool AvecEchec() const { return PersonneDisparue || !Refuses.empty(); }
};

// Sends the changed fields of the copy (nothing when none differs).
TBilanIdentite EnregistrerIdentiteEleve(uint32_t ANumeroEleve, const TypeEleve& ACopie, IEnregistreurIdentiteEleve& AEnregistreur);
TBilanIdentite EnregistrerIdentiteProfesseur(uint32_t ANumeroProfesseur, const TypeRessource& ACopie,
                                             IEnregistreurIdentiteProfesseur& AEnregistreur);

enum class TypePersonneIdentite : uint8_t { Eleve, Professeur };

// The alert's text: one line per kind of refusal met (an identity that exists, a national number
// already used, missing rights, another refusal, the person gone), then the fields not saved,
// then each refused field with the service's reason where that reason says more than the lines
// above (a reason that repeats one of them is not told twice). Empty when nothing failed.
QString TexteBilanIdentite(const TBilanIdentite& ABilan, TypePersonneIdentite APersonne);

} // namespace orv
