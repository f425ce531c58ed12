// The owner change of the current list as a table over the list genres: nothing opens for an
// empty selection or in consultation mode; the dialog's kind follows the list; the teacher,
// class and group lists are sorted again afterwards, also when the dialog was cancelled; an
// error of the dialog passes on unsorted.

#include "screens/parametres/familles/ProprietairesListeCourante.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/dialogues/FicheProprio.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace orv {

namespace {

using GL = TypeGenreListe;
using RP = TypeRessourceProprio;

class TMondeProprietairesEssai : public IMondeProprietairesListe
{
public:
    TypeGenreListe GenreListeCourante() override { return Genre; }
    int32_t NombreSelectionnes(TypeGenreListe AGenre) override { return AGenre == Genre ? Selectionnes : 0; }
    bool ModeConsultation() override { return Consultation; }
    void OuvrirProprietaire(TypeRessourceProprio AGenre) override
    {
        Ouvert = AGenre;
        if (Erreur)
            throw std::runtime_error("dialogue");
    }
    void Trier(TypeGenreListe AGenre) override { Tris.push_back(AGenre); }

    GL Genre = GL::GL_Professeur;
    int32_t Selectionnes = 2;
    bool Consultation = false;
    bool Erreur = false;
    std::optional<RP> Ouvert;
    std::vector<GL> Tris;
};

TEST(ProprietairesListeCourante, GenreDuDialogueEtTriSelonLaListe)
{
    struct Cas
    {
        GL Genre;
        int32_t Selectionnes;
        bool Consultation;
        std::optional<RP> Ouvert;
        std::vector<GL> Tris;
    };
    const Cas cas[] = {
        {GL::GL_Professeur, 0, false, std::nullopt, {}},
        {GL::GL_Professeur, 3, true, std::nullopt, {}},
        {GL::GL_Matiere, 1, false, RP::Matiere, {}},
        {GL::GL_Eleve, 1, false, RP::Eleve, {}},
        {GL::GL_Module, 1, false, RP::Module, {}},
        {GL::GL_Cursus, 1, false, RP::Cursus, {}},
        {GL::GL_Salle, 2, false, RP::Ressource, {}},
        {GL::GL_Professeur, 2, false, RP::Ressource, {GL::GL_Professeur}},
        {GL::GL_Classe, 1, false, RP::Ressource, {GL::GL_Classe}},
        {GL::GL_Groupe, 1, false, RP::Ressource, {GL::GL_Groupe}},
        {GL::GL_Cours, 1, false, RP::Ressource, {}},
    };
    for (const Cas& c : cas) {
        TMondeProprietairesEssai monde;
        monde.Genre = c.Genre;
        monde.Selectionnes = c.Selectionnes;
        monde.Consultation = c.Consultation;
        ModifierProprietairesListeCourante(monde);
        EXPECT_EQ(monde.Ouvert, c.Ouvert) << int(c.Genre);
        EXPECT_EQ(monde.Tris, c.Tris) << int(c.Genre);
    }
}

// The sort follows the list that is current once the dialog closed.
class TMondeChangeantDeListe : public TMondeProprietairesEssai
{
public:
    void OuvrirProprietaire(TypeRessourceProprio AGenre) override
    {
        TMondeProprietairesEssai::OuvrirProprietaire(AGenre);
        Genre = GL::GL_Groupe;
    }
};

TEST(ProprietairesListeCourante, ListeLueApresLeDialogueEtErreurTransmise)
{
    TMondeChangeantDeListe changeant;
    changeant.Genre = GL::GL_Matiere;
    ModifierProprietairesListeCourante(changeant);
    EXPECT_EQ(changeant.Ouvert, RP::Matiere);
    EXPECT_EQ(changeant.Tris, std::vector<GL>{GL::GL_Groupe});

    TMondeProprietairesEssai monde;
    monde.Erreur = true;
    EXPECT_THROW(ModifierProprietairesListeCourante(monde), std::runtime_error);
    EXPECT_EQ(monde.Ouvert, RP::Ressource);
    EXPECT_TRUE(monde.Tris.empty());
}

} // namespace

} // namespace orv
