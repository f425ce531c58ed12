#pragma once
// TMondeImpFeuillePresenceProgramme: the attendance-sheet dialog's world over the open base: the
// current display by the display engine, the call sheet's choice of promotions or teachers and
// its date, the lists' selections and counts as the printing reads them, the course relations,
// courses and students of the base, the course display table's order, the sheets' content over
// the base (TContenuFeuillesPresenceBase) and the print services every list print shares.
//
//   TMondeImpFeuillePresenceProgramme monde(base, parametres, client, catalogue, choix, date);
//   TFicheImpFeuillePresence fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/absences/MondeImpFeuillePresence.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TContenuFeuillesPresenceBase;
class TParametresUtilisateur;
struct IDefinitionImpressionOV;
struct IParametresUtilisateurClient;

class TMondeImpFeuillePresenceProgramme : public TMondeImpressionRapportProgramme<IMondeImpFeuillePresence>
{
public:
    // All outlive this object. AEnseignants tells whether the call sheet lists teachers, ADate
    // its date.
    TMondeImpFeuillePresenceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                      const IParametresUtilisateurClient& AClient, IPtr<IDefinitionImpressionOV> ACatalogue,
                                      std::function<bool()> AEnseignants, std::function<TDateTime()> ADate);
    ~TMondeImpFeuillePresenceProgramme() override;

    // The print catalogue is there.
    bool Disponible() const;

    QString IdentifiantAffichage(int32_t ANiveau) const override;
    bool FeuilleAppelEnseignant() const override;
    TDateTime DateFeuilleAppel() const override;
    bool GrilleParRegroupement() const override;
    std::vector<uint32_t> RessourcesGrille() const override;
    TypeDecompteDonneesImp DecompteFeuilleAppel() const override;
    uint32_t NombreRessourcesFeuilleAppel(bool AEnseignants) const override;
    std::vector<uint32_t> RessourcesFeuilleAppel(bool AEnseignants, TypeChoixDonneesImp AChoix) const override;
    uint32_t NombreRessources(bool ARegroupements) const override;
    bool ChoisirRessources(bool ARegroupements, std::vector<uint32_t>& AListe) override;
    std::vector<uint32_t> CoursSelectionnesListe() const override;
    TypeDomaine DomaineAffichage() const override;

    int32_t PlacesParJour() const override;
    TDateTime PremiereDate() const override;
    TDateTime DerniereDate() const override;
    TypeDomaine SemainesAnnee() const override;
    uint32_t SemaineDeDate(TDateTime ADate) const override;
    int32_t JourDeDate(TDateTime ADate) const override;
    int32_t JourDePlace(uint32_t APlace) const override;
    bool EstUnJourOuvre(TDateTime ADate) const override;
    QString LibelleHeure(bool AFin, int32_t APlace) const override;

    std::vector<uint32_t> CoursDeRessource(uint32_t ARessource, uint32_t ASemaine) const override;
    bool Cours(uint32_t ANumeroCours, TypeCours& ACours) const override;
    bool CoursAEleves(uint32_t ANumeroCours, const TypeDomaine& ASemaines) const override;
    std::vector<uint32_t> OrdonnerCours(const std::vector<uint32_t>& ACours, TypeTriFeuillePresence ATri,
                                        bool AParEnseignant) const override;

    const IContenuFeuillesPresence& Contenu() const override;
    void Informer(const QString& ATitre, const QString& AMessage) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    const IParametresUtilisateurClient& FClient;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    std::function<bool()> FEnseignants;
    std::function<TDateTime()> FDate;
    Possede<TContenuFeuillesPresenceBase> FContenu;
};

} // namespace orv
