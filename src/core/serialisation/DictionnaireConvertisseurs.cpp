/*
 * Keeps conversion objects by name and runs some of them once reading has ended. Each converter
 * enters through AjouterTranslateur, which owns it from then on and asks it once whether it takes
 * part in the post-reading pass. Translations go from the name to the object through Get, then to
 * its ITranslateurCardinal interface, so a missing name and a converter of another kind both end
 * in a harmless default. Duplicates raise EListError, for names and for old values alike.
 */
#include "core/serialisation/DictionnaireConvertisseurs.h"

#include "core/objet/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {
template <class I>
IPtr<I> Interface(TObject* AObjet)
{
    return Supports<I>(dynamic_cast<IInterface*>(AObjet));
}
} // namespace

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncien, uint32_t ANouveau)
{
    // QHash::insert would replace the stored value without a word, so the first translation is
    // protected by this test.
    if (FDictionnaire.contains(AAncien))
        throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    FDictionnaire.insert(AAncien, ANouveau);
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncien)
{
    // Zero is answered before the lookup, so a translation registered for 0 would have no effect.
    if (AAncien == 0)
        return 0;
    return FDictionnaire.value(AAncien, 0);
}

TDictionnaireConvertisseurs::TDictionnaireConvertisseurs() = default;

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() = default;

TObject* TDictionnaireConvertisseurs::Get(const QString& ANom) const
{
    const auto it = FConvertisseurs.find(ANom);
    return it == FConvertisseurs.end() ? nullptr : it->second.get();
}

void TDictionnaireConvertisseurs::AjouterTranslateur(const QString& ANom, Possede<TObject> AConvertisseur)
{
    if (FConvertisseurs.count(ANom))
        throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    // Must be asked before the move below, which leaves AConvertisseur empty.
    const bool postLecture = static_cast<bool>(Interface<ITraitementPostLecture>(AConvertisseur.get()));
    FConvertisseurs.emplace(ANom, std::move(AConvertisseur));
    if (postLecture)
        FListeConvertisseursPostLecture.append(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString& ANom)
{
    AjouterTranslateur(ANom, Creer<TTranslateurCardinal>());
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString& ANom, uint32_t AAncien, uint32_t ANouveau)
{
    if (auto t = Interface<ITranslateurCardinal>(Get(ANom)))
        t->AjouterTranslation(AAncien, ANouveau);
}

uint32_t TDictionnaireConvertisseurs::Translater(const QString& ANom, uint32_t AAncien) const
{
    if (auto t = Interface<ITranslateurCardinal>(Get(ANom)))
        return t->Translater(AAncien);
    return 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture()
{
    // The names are walked in the order they were added; walking the map would give them sorted by
    // name instead.
    for (const QString& nom : std::as_const(FListeConvertisseursPostLecture)) {
        auto t = Interface<ITraitementPostLecture>(Get(nom));
        if (!t)
            continue;
        try {
            t->TraiterPostLecture();
        } catch (...) {
            // A failing treatment must not stop the others.
        }
    }
}

} // namespace orv
