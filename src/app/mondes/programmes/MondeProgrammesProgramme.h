#pragma once
// TMondeProgrammesProgramme: what the program answers the programmes display over the open
// base: the teachers selected in the teachers list (its published selection), the session
// access, the message boxes and in-place inputs of the program, the numeric input window, the
// attached-documents dialog, the programme choice dialog, the association of a programme with a
// service through the course operations (which ask before replacing one and report on it), the
// floating course sheet, the user's saved width of the programmes panel and the refresh of the
// current display. Programmes, services and lessons name subjects and resources as the connected
// user labels them in lists, several resources of one genre in his sort order.
//
//   TMondeProgrammesProgramme monde(*base, *parametres, operations);
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/programmes/MondeProgrammes.h"

#include <memory>

namespace orv {

class TContexteOperationsCoursProgramme;
class TNomsRessources;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

class TMondeProgrammesProgramme : public THoteEcranProgramme<IMondeProgrammes>
{
public:
    // Every argument outlives the world.
    TMondeProgrammesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                              TContexteOperationsCoursProgramme& AOperations);
    ~TMondeProgrammesProgramme() override;

    // The connected user's settings (the print of the programmes reads its lists through them).
    TParametresUtilisateur& Parametres() const { return FParametres; }

    std::vector<uint32_t> ProfesseursSelectionnes() override;
    QString NomProfesseur(uint32_t ARessource) override;
    TNomsAffichageProgramme Noms() override;
    TTextesProgrammeService TextesServices() override;

    void Information(const QString& AMessage, const QString& ATitre) override;
    bool Confirmer(const QString& AQuestion) override;

    bool SaisirTexteMultiligne(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                               TypeToucheDeValidation& AToucheFinale, QString& ATexte) override;
    bool SaisirEntier(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t AMin, int32_t AMax,
                      TypeToucheDeValidation& AToucheFinale, int32_t& AValeur) override;
    bool SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t& AValeur, int32_t AMin,
                      int32_t AMax) override;

    void OuvrirDocumentsJoints(uint32_t ARessource, uint32_t AContenu) override;
    bool ChoisirProgramme(TXiAffichageProgramme& ATable, uint32_t& AProgramme) override;
    bool AssocierService(uint32_t AProgramme, uint32_t AMatiere, const std::vector<uint32_t>& APublic,
                         const std::vector<uint32_t>& AProfesseurs) override;
    QString DesassocierService(uint32_t AIdentService) override;

    std::vector<uint32_t> CoursFiche() override;
    void ChargerFiche(const std::vector<uint32_t>& ACours) override;
    void MasquerFiche() override;

    int32_t LargeurPanelProgramme() override;
    void DefinirLargeurPanelProgramme(int32_t ALargeur) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TNomsRessources> FNomsRessources;
};

} // namespace orv
