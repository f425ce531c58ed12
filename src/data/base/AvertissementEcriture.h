#pragma once
// What the writing of a base file may carry without holding the file back, and the test that
// decides whether an image may replace the file.
//
// An article written whole whose conversion reported something (a reference it could not name)
// answers a TAvertissementEcriture: the image is complete, the file is replaced, and the
// warning is still told. Any other error gathered while building the image means the image is
// incomplete: it replaces neither the base file nor a copy.
//
//   IPtr<IErreur> a = CreerPartage<TAvertissementEcriture>(contexte);
//   a->Add(conversion.get());
//   ...
//   if (ContientErreurBloquante(cumul.get())) ...   // the former file stays

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"

namespace orv {

class TAvertissementEcriture : public TErreur
{
public:
    ORV_META_CLASSE_DECLAREE(TAvertissementEcriture, TErreur)
    using TErreur::TErreur;
};

// Whether a result tree holds an error other than writing warnings: a warning stands for its
// whole subtree; a parent that only gathers (it has children) holds one when a child does; a
// leaf that is an error is one.
bool ContientErreurBloquante(IResultat* AResultat);

} // namespace orv
