/*
 * Checks the stored bytes of a serialisable stream, its reading back directly and by class name,
 * and its refusal of a text formatter. One memory stream serves as the target and then the source
 * of the same formatter, so it is rewound before each read.
 */
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/FormateurTexte.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(TFluxSerialisable, ContenuEtPosition)
{
    TFluxSerialisable source;
    source.Write("0123456789", 10);
    source.SetPosition(4);
    TMemoryStream flux;
    // The last argument leaves ownership with the test, as flux lives on the stack.
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    source.SerialiserTout(&f, TFSComplet::Classe());
    EXPECT_EQ(source.GetPosition(), 4) << "writing leaves the position alone";
    // 4 bytes of count, 10 of content and 8 of position make 22. The size is given because the
    // bytes contain zeros, and the literal is split so that the digits after \0 are not taken into
    // the escape.
    EXPECT_EQ(flux.Donnees(), QByteArray("\x0A\0\0\0" "0123456789" "\x04\0\0\0\0\0\0\0", 22));

    flux.SetPosition(0);
    TFluxSerialisable lu;
    lu.DeserialiserTout(&f, TFSComplet::Classe());
    EXPECT_EQ(lu.Donnees(), "0123456789");
    EXPECT_EQ(lu.GetPosition(), 4);

    // Written and read back as an object, by its class name.
    flux.Clear();
    f.SerialiserInterface(static_cast<IFSComplet*>(&source), TFSComplet::Classe());
    flux.SetPosition(0);
    // The object read belongs to the caller, and Possede frees it.
    Possede<TObject> objet(f.DeserialiserObjet(TFSComplet::Classe()));
    auto* relu = dynamic_cast<TFluxSerialisable*>(objet.get());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->Donnees(), "0123456789");
    EXPECT_EQ(relu->GetPosition(), 4);
}

TEST(TFluxSerialisable, FormateurNonBinaireRefuse)
{
    TFluxSerialisable s;
    TMemoryStream flux;
    TFormateurTexte f(TEncodage::UTF8(), true, &flux, false, QString(), "  ");
    EXPECT_THROW(s.SerialiserTout(&f, TFSComplet::Classe()), EInvalidCast);
    EXPECT_THROW(s.DeserialiserTout(&f, TFSComplet::Classe()), EInvalidCast);
}
