#pragma once

// Reaches a private member of a class from a fuzzer, without the class knowing of fuzzers: an explicit
// instantiation may name any member, and the friend that it defines hands the member out.
//   struct ReadTag {
//       using Type = void (Class::*)();
//       friend Type MemberOf(ReadTag);
//   };
//   template struct Private<ReadTag, &Class::Read>;
//   (object.*MemberOf(ReadTag()))();
template <class Tag, typename Tag::Type Member>
struct Private {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
