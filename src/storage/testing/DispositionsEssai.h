#pragma once
// A check shared by the tests of the stored-table libraries: every registered layout states the
// size its coding produces. For each layout read raw, the record is a memory image of exactly
// the stated size; for each layout read field by field, the fields' widths add up to it and an
// empty article (every number 0, every text empty) is written in exactly that many bytes.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "platform/rtl/Possede.h"
#include "storage/base/DispositionsNet.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {

// The bytes an empty article takes with that serialiser.
inline int64_t TailleArticleVide(ISerialisateurParametre* ASerialisateur)
{
    TGestionnaireConteneurs gestionnaire;
    Possede<TInfoParametreServiceInvocable> info =
        Creer<TInfoParametreServiceInvocable>(QStringLiteral("Article"), QStringLiteral("Article"), 0,
                                              TypeModesParametre{TypeModeParametre::mpEntrant}, ASerialisateur);
    TConteneurParametre* conteneur = gestionnaire.GetOrCreate(info.get());
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
    ASerialisateur->ConteneurVersFormateur(conteneur, &f, false);
    return flux.GetSize();
}

inline void VerifierTaillesDispositions()
{
    const std::vector<TypeDispositionNet> dispositions = DispositionsEnregistrees();
    ASSERT_FALSE(dispositions.empty());
    for (const TypeDispositionNet& d : dispositions) {
        SCOPED_TRACE(d.Nom.toStdString());
        if (d.LueBrute()) {
            EXPECT_TRUE(d.ImageMemoire);
            EXPECT_EQ(d.TailleMemoire, d.TailleEnoncee);
            TypeInfosArticle brut;
            brut.ChampsContigus = false;
            EXPECT_EQ(TailleArticleVide(CreerSerialisateurDisposition(d, brut, d.Nom).get()), d.TailleEnoncee);
        }
        if (d.LueChampParChamp()) {
            EXPECT_EQ(TailleChampParChamp(d), d.TailleEnoncee);
            EXPECT_EQ(TailleArticleVide(CreerSerialisateurDisposition(d, TypeInfosArticle{}, d.Nom).get()),
                      d.TailleEnoncee);
        }
        int32_t fin = 0;
        for (const TypeChampDisposition& c : ChampsDisposition(d)) {
            EXPECT_GE(c.Offset, fin) << c.Nom.toStdString();
            fin = c.Offset;
        }
    }
}

} // namespace orv::test
