#pragma once
// TSourceDonneesPublipostageProgramme: what the mail-merge data of a list display read of the
// program, answered over the open base, the connected user's settings and the main window's
// current display: the printing's list builders (TListesImpressionProgramme with the print
// catalogue's sort columns), the student selection list or the students' display beside a list,
// the teaching-team display and its "Pour l'année" choice, the resources' kinds, parts and
// students, the display order of the students and resources tables, the teaching team of a
// resource over the whole year or the user's working weeks, and the stored addresses (a user's,
// behind his copy, in the users base handed in).
//
//   TSourceDonneesPublipostageProgramme source(base, parametres);
//   auto donnees = TDonneesPublipostageListe::Creer(source, TypeGenreListe::GL_Professeur, false);
//
// Threads: the user-interface thread only.

#include "app/mondes/messagerie/UtilisateursEmail.h"
#include "core/objet/IPtr.h"
#include "mail/donnees/SourceDonneesPublipostage.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TBaseXiOV;
struct IDefinitionImpressionOV;
class TParametresUtilisateur;

class TSourceDonneesPublipostageProgramme final : public ISourceDonneesPublipostage
{
public:
    // Both outlive the source. ACatalogue is the application's print catalogue, whose print sort
    // columns the lists take (null: the default columns).
    TSourceDonneesPublipostageProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                        IPtr<IDefinitionImpressionOV> ACatalogue,
                                        TTableUtilisateursEmail AUtilisateurs = {});
    ~TSourceDonneesPublipostageProgramme() override;

    IListesImpression& Listes() override;
    // The user's working weeks, every place of the day: the absence list's own bounds are not
    // read here (the e-mail window never addresses absences).
    TBornesAbsencesPublipostage BornesAbsences() override;
    std::optional<std::vector<uint32_t>> SelectionEtudiantsAffichee() override;
    std::optional<TEquipeAffichee> EquipeAffichee() override;
    std::optional<TypeGenreRessource> GenreRessource(uint32_t ARessource) override;
    std::vector<uint32_t> PartiesDuGroupe(uint32_t AGroupe) override;
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) override;
    uint32_t RangEleve(uint32_t AEleve) override;
    uint32_t RangRessource(uint32_t ARessource) override;
    std::vector<uint32_t> Intervenants(uint32_t ARessource, bool AAvecComposantes, bool APourAnnee) override;
    QString Adresse(TypeAdressePublipostage AGenre, uint32_t ANumero) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TTableUtilisateursEmail FUtilisateurs;
    Possede<IListesImpression> FListes;
};

} // namespace orv
