#pragma once
// IMondeFicheListeEtudiants: what the student list screen and its columns ask outside themselves,
// handed to the screen's constructor: the row table's world, the connected user's rights, his
// settings of the student list (two sort columns, listing by families, the family used, the
// choice of students above the list), the column catalogue, the current display, the student
// service, the in-place inputs over the edited cell and the dialogs other screens own; the
// access, the refresh of the current display, the alert and the beep are the host's
// (IHoteEcran). The program answers over the open base (app/mondes/listeeleves); tests with
// FicheListeEtudiantsEssai.h.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "data/acces/ServicesEleves.h"
#include "platform/rtl/DateTime.h"
#include "screens/hote/HoteEcran.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPoint;

namespace orv {

class IMondeListesEtudiants;
class TCatalogueColonnes;
class TSXSkinListe;
struct TypeInfosEdition;

// The rights the student list asks.
enum class TypeDroitListeEtudiants : uint8_t { Creation, Modification, Suppression };

struct IMondeFicheListeEtudiants : IHoteEcran, TParametresListeHote<IMondeFicheListeEtudiants, TypeGenreFamilles::GF_Eleves>
{
    // The world of the row table.
    virtual IMondeListesEtudiants& Lignes() = 0;
    // The screen's list, over whose cells the in-place inputs go (null when the screen goes).
    virtual void DefinirListe(TSXSkinListe* AListe) = 0;

    // ---- rights
    virtual bool Droit(TypeDroitListeEtudiants ADroit) = 0;

    // ---- the user's settings of the student list
    // ANiveau 1 or 2.
    virtual TypeColonneEleve ColonneTri(int32_t ANiveau) = 0;
    virtual void DefinirColonneTri(int32_t ANiveau, TypeColonneEleve AColonne) = 0;
    // The choice of students above the list (the main menu's extraction commands forget its
    // entry); MemoriserChoix keeps its kind and entry in the user's settings.
    virtual TChoixRessourceEleves& Choix() = 0;
    virtual void MemoriserChoix() = 0;

    // ---- the base
    // The classes (AGenre 0) or groups (1) of the base in the order of their names: (number,
    // name as the user's labels show it).
    virtual std::vector<std::pair<uint32_t, QString>> RessourcesDuChoix(int32_t AGenre) = 0;
    // The families of students in their display order: (ident, name).
    virtual std::vector<std::pair<uint32_t, QString>> FamillesDEleves() = 0;
    // The student that already has this national number, 0 when none.
    virtual uint32_t EleveDeNumeroNational(const QString& ANumero) = 0;
    // The password length of the web publication settings; 0 when none is set.
    virtual int32_t LongueurMotDePasse() = 0;
    // Today's date (a day, no time).
    virtual TDateTime Aujourdhui() = 0;
    // The student's visibility for the connected user switched; false when he has no
    // visibility record.
    virtual bool BasculerVisibilite(uint32_t AEleve) = 0;
    // The student marked extracted.
    virtual void MarquerExtrait(uint32_t AEleve) = 0;
    // The extraction of the choice's entry (every student, those with or without a class or
    // group, those of the chosen class or group).
    virtual void AppliquerChoix() = 0;

    // ---- the column catalogue (none: the list keeps its columns)
    virtual TCatalogueColonnes* Catalogue() = 0;
    virtual int32_t ClasseResolution() = 0;

    // ---- the current display
    // The display engine's identifier of the current display at that level (2: the display).
    virtual QString IdentifiantAffichage(int32_t ANiveau) = 0;
    // The current display is in the students tab of the timetable work group.
    virtual bool DansOngletEtudiants() = 0;
    virtual void ActualiserApresVisibilite() = 0;
    // The pointer is over a timetable grid: rows dragged out of the list and released there are the
    // grid's, and the list deletes nothing.
    virtual bool CurseurSurGrilleDeLaSelection() = 0;
    // The student of the first dragged row dropped on the grid under the pointer: shown there, or
    // its tab's display shown with its row selected; false when the grid refused it.
    virtual bool DeposerSurGrille(uint32_t ARessource) = 0;

    // ---- the student service (none: every change refused)
    virtual IPtr<IServiceEleve> ServiceEleve() = 0;
    // The students deleted after the user's confirmation; false when nothing was done.
    virtual bool SupprimerEleves(const std::vector<uint32_t>& AEleves) = 0;

    // ---- inputs over the edited cell: true when validated; the key that ended the input goes
    // into AEdition.ToucheFinale, AAbandon tells an input cancelled or left by a click elsewhere.
    virtual bool SaisirTexteCellule(TypeInfosEdition& AEdition, int32_t ALongueurMax, bool AObligatoire,
                                    bool AMotDePasse, QString& ATexte, bool& AAbandon) = 0;
    virtual bool SaisirDate(TypeInfosEdition& AEdition, TDateTime& ADate, bool& AAbandon) = 0;

    // ---- dialogs of other screens
    // The promotions, TD and options of those students at a date; true when confirmed.
    virtual bool EditerPromotions(const std::vector<uint32_t>& AEleves) = 0;
    // The owner of the selected students; whether editing goes on.
    virtual bool ChoisirProprietaire(const std::vector<uint32_t>& AEleves) = 0;
    // The sub-families of the student in a family of students; true on OK.
    virtual bool ChoisirFamilleEleve(uint32_t AEleve, const TypeInfosEdition& AEdition) = 0;
    // The civility chosen in the shared selection dialog; false when left without a choice.
    virtual bool ChoisirCivilite(uint32_t& ACivilite) = 0;
    // The assignment of students to the shown promotions from a date; true when confirmed, the
    // date chosen in ADate.
    virtual bool ChoisirDateEtAffecter(const std::vector<uint32_t>& ARessources, TDateTime& ADate) = 0;
    // The family pop-up of students under that point.
    virtual void ChoisirFamille(const QPoint& APoint) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
};

} // namespace orv
