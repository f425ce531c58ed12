#pragma once
// IMondeProgrammes: what the programmes display of the teachers asks outside itself, handed to
// the screen's constructor: the open base, the teachers the teachers list has selected, the
// session access, names, boxes and inputs, the attached-documents dialog of a content, the
// programme choice of a service, the association of a programme with a service and its
// removal, the course sheet, the splitter's saved width and the refresh of the current display.
// The program answers it over the open base (app/mondes/programmes); tests over a small base
// and recording fakes (testing/MondeProgrammesEssai.h).
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/SaisieDynamique.h"
#include "screens/hote/HoteEcran.h"
#include "screens/programmes/SupAffProgramme.h"
#include "screens/programmes/SupAffProgrammeService.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TOzMCustomAbstractList;

struct IMondeProgrammes : IHoteEcran
{
    // The resources of the teachers selected in the teachers list.
    virtual std::vector<uint32_t> ProfesseursSelectionnes() = 0;
    // The teacher's name as the user's labels compose it.
    virtual QString NomProfesseur(uint32_t ARessource) = 0;
    virtual TNomsAffichageProgramme Noms() = 0;
    virtual TTextesProgrammeService TextesServices() = 0;

    // A box with one OK button, an information (the host's Message is an alert).
    virtual void Information(const QString& AMessage, const QString& ATitre) = 0;

    // The in-place inputs over a cell (scripted by tests); true when validated.
    virtual bool SaisirTexteMultiligne(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                       int32_t ALongueurMax, TypeToucheDeValidation& AToucheFinale, QString& ATexte) = 0;
    virtual bool SaisirEntier(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t AMin, int32_t AMax,
                              TypeToucheDeValidation& AToucheFinale, int32_t& AValeur) = 0;
    // The numeric input window; true when validated.
    virtual bool SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t& AValeur, int32_t AMin,
                              int32_t AMax) = 0;

    // The attached-documents dialog of a content, for the resource of its programme (also in
    // consultation).
    virtual void OuvrirDocumentsJoints(uint32_t ARessource, uint32_t AContenu) = 0;
    // The programme choice of a service over the programme rows (the choice dialog); true when
    // validated, AProgramme 0 for the no-programme row.
    virtual bool ChoisirProgramme(TXiAffichageProgramme& ATable, uint32_t& AProgramme) = 0;
    // The association of the programme with the service (subject, public, teachers), asking to
    // replace one already there and reporting on it; true when made.
    virtual bool AssocierService(uint32_t AProgramme, uint32_t AMatiere, const std::vector<uint32_t>& APublic,
                                 const std::vector<uint32_t>& AProfesseurs) = 0;
    // The association of a service (by its group ident) removed; the refusal's text, empty on
    // success.
    virtual QString DesassocierService(uint32_t AIdentService) = 0;

    // The course sheet: the courses it holds; loaded with courses and shown; hidden.
    virtual std::vector<uint32_t> CoursFiche() = 0;
    virtual void ChargerFiche(const std::vector<uint32_t>& ACours) = 0;
    virtual void MasquerFiche() = 0;

    // The width the user gave the programmes panel (0: none yet).
    virtual int32_t LargeurPanelProgramme() = 0;
    virtual void DefinirLargeurPanelProgramme(int32_t ALargeur) = 0;
};

} // namespace orv
