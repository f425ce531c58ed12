#pragma once
// The declaration of ORV_META_CLASSE (MetaClasse.h) with its definitions out of line: the class
// declares ORV_META_CLASSE_DECLAREE(Classe, Mere), its source gives ORV_META_CLASSE_DEFINIE(Classe,
// Mere) inside namespace orv. For a class whose construction reaches much template code (a base
// that is a class template, inline virtual functions): the meta-class's factory makes the class,
// and defined in the header it compiles that construction, and the class's virtual functions with
// it, in every file that includes the header. Out of line, ClassType is also the class's first
// out-of-line virtual function, so its virtual table is compiled once, in that source.

#include "core/objet/MetaClasse.h"

#define ORV_META_CLASSE_DECLAREE(Classe, Mere)                                             \
    using TClasseDeclaree = Classe;                                                        \
    static const ::orv::TMetaClasse& MetaClasse();                                         \
    ORV_DEBUT_OVERRIDE_IMPLICITE                                                           \
    virtual const ::orv::TMetaClasse& ClassType() const;                                   \
    ORV_FIN_OVERRIDE_IMPLICITE

#define ORV_META_CLASSE_DEFINIE(Classe, Mere)                                              \
    const ::orv::TMetaClasse& Classe::MetaClasse()                                         \
    {                                                                                      \
        static const ::orv::TMetaClasse m =                                                \
            ::orv::TMetaClasse::Pour<Classe>(#Classe, ::orv::MetaClasseDe<Mere>());        \
        return m;                                                                          \
    }                                                                                      \
    const ::orv::TMetaClasse& Classe::ClassType() const { return MetaClasse(); }
