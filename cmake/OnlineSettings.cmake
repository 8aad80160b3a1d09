# Build-time overrides of the values in src/platform/OnlineSettings.h, shared by
# the game and the local service: cmake -DZV_ONLINE_GAME_SECRET=... and so on.
# An empty value keeps the header's development default.
set(zv_online_settings
  GAME_SECRET DELETE_SECRET MODERATOR_SECRET ACCOUNT_SECRET
  LEVEL_SALT SCORE_SALT
  LEVEL_UPLOAD_KEY SCORE_KEY MESSAGE_KEY PASSWORD_KEY LEVEL_PASSWORD_KEY
  SERVICE_URL MUSIC_URL ACCOUNT_PAGE_URL VIDEO_CHANNEL_URL STAFF_ACCOUNT_ID
  RATE_PAGE_URL LIKE_PAGE_URL FAQ_PAGE_URL MAKER_SITE_URL ENGINE_SITE_URL SUPPORT_MAIL)
foreach(name IN LISTS zv_online_settings)
  set(ZV_ONLINE_${name} "" CACHE STRING "Online setting ${name}; empty keeps the development default")
  if(NOT ZV_ONLINE_${name} STREQUAL "")
    target_compile_definitions(zv_options INTERFACE "ZV_ONLINE_${name}=\"${ZV_ONLINE_${name}}\"")
  endif()
endforeach()
