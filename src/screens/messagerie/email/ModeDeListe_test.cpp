// The mode a mailing takes from the list it starts from: the teaching people of classes and rooms
// only from the "INTERVENANT" display of their own tab, the kinds no mailing starts from none.
#include "screens/messagerie/email/FrameChoixDestinataires.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using GL = TypeGenreListe;
using M = TFrameChoixDestinataires::TMode;

struct TCasMode
{
    GL Genre;
    const char16_t* Onglet;
    const char16_t* Affichage;
    M Attendu;
};

TEST(ModeDeListe, ChaqueGenreDeListeDonneSonMode)
{
    const TCasMode cas[] = {
        {GL::GL_Professeur, u"PROFESSEURS", u"LISTE", M::eModeProfesseur},
        {GL::GL_Classe, u"CLASSES", u"LISTE", M::eModeDiplome},
        {GL::GL_Classe, u"CLASSES", u"INTERVENANT", M::eModeDiplomeIntervenant},
        {GL::GL_Eleve, u"ELEVES", u"LISTE", M::eModeEleve},
        {GL::GL_Groupe, u"GROUPES", u"LISTE", M::eModeRegroupement},
        {GL::GL_Salle, u"SALLES", u"LISTE", M::eModeSalle},
        {GL::GL_Salle, u"SALLES", u"INTERVENANT", M::eModeSalleIntervenant},
        // The teaching people of a kind come only from that kind's own tab.
        {GL::GL_Salle, u"CLASSES", u"INTERVENANT", M::eModeSalle},
        {GL::GL_Classe, u"SALLES", u"INTERVENANT", M::eModeDiplome},
        {GL::GL_AbsenceEleve, u"ELEVES", u"ABSENCES", M::eModeAbsenceEleve},
        {GL::GL_GrilleAbsence, u"ELEVES", u"GRILLEABSENCES", M::eModeAbsenceEleve},
        {GL::GL_Parents, u"ELEVES", u"PARENTS", M::eModeParent},
        {GL::GL_Matiere, u"MATIERES", u"LISTE", M::eModeAucun},
        {GL::GL_Cours, u"COURS", u"LISTE", M::eModeAucun},
    };
    for (const TCasMode& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Genre) << ' ' << QString::fromUtf16(c.Onglet).toStdString() << ' '
                                        << QString::fromUtf16(c.Affichage).toStdString());
        EXPECT_EQ(TFrameChoixDestinataires::ModeDeListe(c.Genre, c.Onglet, c.Affichage), c.Attendu);
    }
}

} // namespace
} // namespace orv
